import Lexorin.Display
import Lexorin.Ui

/// A check mark; `texture` is the picture of a miss.
Sprite {
    id: view

    property Mark mark

    ClipView {
        source: view.mark ? view.mark.shownClip : null
    }
}
