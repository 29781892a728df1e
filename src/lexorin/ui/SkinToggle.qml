import Lexorin.Ui

/// A switch. It only shows `selected`: whoever handles `clicked` decides whether that changes.
SkinButton {
    property bool selected
    property string unselectedSkin: skin + "-1"
    property string selectedSkin: skin + "-3"

    normalSkin: selected ? selectedSkin : unselectedSkin
    pressedSkin: normalSkin
}
