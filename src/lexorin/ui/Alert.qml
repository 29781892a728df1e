import QtQuick
import Lexorin.Display
import Lexorin.Ui

/// A title and a message above a row of buttons, centred in its parent. A message too long for it scrolls.
Sprite {
    id: alert

    default property alias buttons: buttonRow.data
    property alias title: heading.text
    property alias text: message.text
    /// The share of the parent's height that the alert may take.
    property real heightShare: 0.8

    readonly property int margin: 40
    readonly property int gap: 24
    /// The picture's lower lip takes this much more.
    readonly property int lip: 14
    readonly property real frameHeight: 2 * margin + lip + heading.height + 2 * gap + buttonRow.height

    texture: "BG-DIALOG"
    border: 64
    anchors.centerIn: parent
    // At this scale the stage is 800 units wide.
    scale: 0.4 * Theme.fixedGlobalDiffScale
    width: Math.max(640, Math.min(720, Math.ceil(unwrapped.implicitWidth) + 2 * margin))
    height: Math.floor(Math.min(frameHeight + message.height, heightShare * parent.height / scale))

    data: [
        Label {
            id: heading
            objectName: "title"
            x: alert.margin
            y: alert.margin
            width: alert.width - 2 * alert.margin
            height: 60
            size: 40
        },
        Label {
            id: unwrapped
            visible: false
            text: message.text
            font: message.font
        },
        Flickable {
            x: heading.x
            y: heading.y + heading.height + alert.gap
            width: heading.width
            height: alert.height - alert.frameHeight
            contentHeight: message.height
            interactive: contentHeight > height + 1
            boundsBehavior: Flickable.StopAtBounds
            clip: interactive

            Label {
                id: message
                objectName: "message"
                width: heading.width
                // Two lines are evened out, so that the second is not left with a single character.
                leftPadding: unwrapped.lineCount === 1 && unwrapped.implicitWidth > width
                             ? Math.max(0, width - unwrapped.implicitWidth / 2 - 2 * size) / 2 : 0
                rightPadding: leftPadding
                size: 50
                bold: false
                wrapMode: Text.Wrap
                fontSizeMode: Text.FixedSize
            }
        },
        Row {
            id: buttonRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: alert.height - alert.margin - alert.lip - height
            spacing: 10 / alert.scale
        }
    ]
}
