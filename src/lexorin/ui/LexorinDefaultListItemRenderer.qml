import QtQuick
import Lexorin.Ui

/// A row of a word list: its number, the word (`text`) and a star that takes its own touches.
SkinButton {
    id: row

    required property int slot
    property alias number: numberLabel.text
    property alias starred: star.selected

    signal starTapped

    objectName: "row:" + slot
    skin: "BG-WORD"
    normalSkin: hovered ? pressedSkin : skin + "-1"
    hoverEnabled: true

    Label {
        id: numberLabel
        objectName: "number:" + row.slot
        x: 0.16 * row.height
        width: 0.6 * row.height
        height: row.height
        size: 0.32 * row.height
        color: "black"
    }
    Label {
        x: numberLabel.x + 1.2 * numberLabel.width
        width: star.x - x
        height: row.height
        text: row.text
        size: numberLabel.size
        color: "black"
        horizontalAlignment: Text.AlignLeft
    }
    SkinToggle {
        id: star
        objectName: "star:" + row.slot
        unselectedSkin: "BTN-STAR-0"
        selectedSkin: "BTN-STAR-1"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        scale: 0.8
        onClicked: row.starTapped()
    }
}
