import Lexorin.Ui

/// A switch. It only shows `selected`: whoever handles `clicked` decides whether that changes.
SkinButton {
    property bool selected
    property string offSkin: skin + "-1"
    property string onSkin: skin + "-3"

    normalSkin: selected ? onSkin : offSkin
    pressedSkin: normalSkin
}
