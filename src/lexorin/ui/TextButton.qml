import QtQuick
import Lexorin.Ui

/// A push button for a word that has no picture of its own.
SkinButton {
    id: button

    skin: "BTN-BLANK"
    horizontalPadding: 24
    // The word sinks with the button's face.
    topPadding: down ? 8 : 0
    bottomPadding: 14 - topPadding

    contentItem: Label {
        text: button.text
        size: 46
    }
}
