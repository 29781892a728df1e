import QtQuick
import Lexorin.Ui

/// A word or a sentence that is being learnt: as large as its box allows, on as many lines as that takes.
Label {
    color: "black"
    wrapMode: Text.WordWrap
    lineHeight: 0.75
}
