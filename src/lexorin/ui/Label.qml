import Lexorin.Display
import Lexorin.Ui

/// Text in the game's type, shrunk to fit its box.
FitText {
    property int size: 32
    property bool bold: true

    font: Theme.font(size, bold)
    color: Theme.ink
}
