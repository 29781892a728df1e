import QtQuick
import Lexorin.Display
import Lexorin.Ui

/// The button of the level that `tile` describes, with the marker above it.
SkinButton {
    id: button

    required property var tile

    objectName: "level:" + tile.index
    width: 250
    height: 220
    visible: tile.index >= 0
    usable: tile.open
    text: tile.caption
    normalSkin: tile.skin && tile.skin + "-1-" + tile.tier
    pressedSkin: tile.skin && tile.skin + "-3-" + tile.tier
    disabledSkin: tile.skin && tile.skin + "-0"

    // A stage without artwork gets a plain plate that shows its text.
    Sprite {
        anchors.fill: parent
        visible: !button.tile.skin
        texture: "BG-DIALOG"
        border: 64
        opacity: button.usable && !button.down ? 1 : 0.7

        Label {
            x: 20
            y: 20
            width: parent.width - 2 * x
            height: caption.y - y
            objectName: "plainStage"
            text: parent.visible ? button.tile.stage : ""
            size: 72
        }
    }
    Label {
        id: caption
        x: 20
        y: 0.67 * button.height + (button.down ? 6 : 0)
        width: button.width - 2 * x
        height: 0.3 * button.height
        text: button.text
    }
    Sprite {
        objectName: "ICON-LEVEL_LOC"
        texture: "ICON-LEVEL_LOC"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -0.7 * height
        visible: button.tile.marked
    }
}
