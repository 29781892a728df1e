import QtQuick
import Lexorin.Ui

/// A speech bubble that points down at the control `target`, and is hidden without one. It fills an unscaled view.
Item {
    id: callout

    property Item target
    property alias text: label.text

    readonly property real unit: Theme.fixedGlobalDiffScale
    readonly property point tip: target ? mapFromItem(target, target.width / 2, 0) : Qt.point(0, 0)

    objectName: "callout"
    anchors.fill: parent
    visible: target !== null

    Rectangle {
        x: callout.tip.x - width / 2
        y: bubble.y + bubble.height - 0.6 * height
        width: 9 * callout.unit
        height: width
        rotation: 45
        antialiasing: true
        color: Theme.ink
    }
    Rectangle {
        id: bubble
        x: Math.max(callout.unit, Math.min(callout.width - width - callout.unit, callout.tip.x - width / 2))
        y: callout.tip.y - height - 5 * callout.unit
        width: label.width + 20 * callout.unit
        height: label.height + 10 * callout.unit
        radius: 9 * callout.unit
        color: Theme.ink

        Label {
            id: label
            anchors.centerIn: parent
            size: Math.round(12 * callout.unit)
            bold: false
            color: Theme.cream
        }
    }
}
