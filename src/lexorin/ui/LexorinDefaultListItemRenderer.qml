import QtQuick
import Lexorin.Ui

/// A row of a word list: its number, the word (`text`) and a star that takes its own touches.
SkinButton {
    id: row

    required property int slot
    property alias number: numberLabel.text
    property alias starred: star.selected

    /// Between the word and the star.
    readonly property real gap: 2

    signal starTapped

    objectName: "row:" + slot
    skin: "BG-WORD"
    normalSkin: hovered ? pressedSkin : skin + "-1"
    hoverEnabled: true

    // The word starts at the same place on every row, however wide the number is. Its field ends short of the star,
    // so that a long word, shrunk to fit, is never hidden under it.
    Label {
        id: numberLabel
        objectName: "number:" + row.slot
        x: 0.16 * row.height - 10
        width: 0.6 * row.height
        height: row.height
        size: 0.32 * row.height
        color: "black"
    }
    Label {
        x: 1.2 * numberLabel.width
        width: Math.min(0.74 * row.width, star.x + (1 - star.scale) / 2 * star.width - row.gap - x)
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
