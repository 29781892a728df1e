import QtQuick
import Lexorin.Display
import Lexorin.Ui

/// The time that a question has left, in figures over a bar that shrinks towards its clock.
Sprite {
    id: bar

    property alias text: figures.text
    /// From 1 for a full bar to 0.
    property real share

    texture: "QUESTION-BLOOD-BG"

    Item {
        x: (bar.width - fill.width) / 2
        y: (bar.height - fill.height) / 2
        width: bar.share * fill.width
        height: fill.height
        visible: width > 0
        clip: true

        Sprite {
            id: fill
            texture: "QUESTION-BLOOD"
        }
    }
    Sprite {
        anchors.verticalCenter: parent.verticalCenter
        x: -60
        texture: "QUESTION-BLOOD-CLOCK"
    }
    Label {
        id: figures
        objectName: "time"
        anchors.fill: parent
        color: "black"
        size: 44
    }
}
