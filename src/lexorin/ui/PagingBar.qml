import QtQuick
import Lexorin.Display
import Lexorin.Ui

/// The dark bar over the lowest tenth of a page, with the page counter between its two buttons.
Rectangle {
    id: bar

    required property Pager pager

    anchors.bottom: parent.bottom
    width: parent.width
    height: 0.1 * parent.height
    color: Qt.rgba(0, 0, 0, 0.7)

    SkinButton {
        skin: "BTN-LEVELPRE"
        x: 0.32 * bar.width
        y: 0.2 * bar.height
        visible: bar.pager.hasPrevious
        onClicked: bar.pager.previous()
    }
    BitmapText {
        x: 0.43 * bar.width
        y: -0.2 * bar.height
        width: 0.14 * bar.width
        height: bar.height
        text: "PAGE"
        fontScale: 0.7
        letterSpacing: 1
    }
    BitmapText {
        objectName: "pageCounter"
        x: 0.43 * bar.width
        y: 0.2 * bar.height
        width: 0.14 * bar.width
        height: bar.height
        text: bar.pager.counter
        fontScale: 0.7
        letterSpacing: 1
    }
    SkinButton {
        skin: "BTN-LEVELNEXT"
        x: 0.6 * bar.width
        y: 0.2 * bar.height
        visible: bar.pager.hasNext
        onClicked: bar.pager.next()
    }
}
