import QtQuick
import Lexorin.Ui

/// A bar that fills as `value` goes from 0 to 1.
Rectangle {
    id: bar

    property real value

    objectName: "progress"
    implicitWidth: 230
    implicitHeight: 24
    radius: height / 2
    color: "white"
    border.color: Theme.ink
    border.width: height / 9

    Rectangle {
        x: 2 * bar.border.width
        y: x
        width: Math.max(height, Math.min(bar.value, 1) * (bar.width - 2 * x))
        height: bar.height - 2 * y
        radius: height / 2
        visible: bar.value > 0
        color: Theme.grass
    }
}
