import Lexorin.Ui

/// The way back, at the top left of whatever the stage shows of `page`.
SkinButton {
    required property CoverPage page

    skin: "BTN-BACK"
    x: page.visibleLeft + 10
    y: 0.03 * page.designHeight
}
