import QtQuick
import Lexorin.Display

/// A full screen. Its children are laid out in the units of its background, which is scaled to cover the stage and
/// centred, so the stage cuts off either its sides or its top and bottom.
Item {
    id: page

    default property alias content: sheet.data
    /// The name of the background's texture.
    property alias background: sheet.texture

    readonly property real designWidth: sheet.width
    readonly property real designHeight: sheet.height
    /// The part of the background that the stage shows, taken from where the background really lies.
    readonly property real visibleWidth: width / sheet.scale
    readonly property real visibleHeight: height / sheet.scale
    readonly property real visibleLeft: -sheet.x / sheet.scale
    readonly property real visibleRight: visibleLeft + visibleWidth
    readonly property real visibleTop: -sheet.y / sheet.scale
    readonly property real visibleBottom: visibleTop + visibleHeight

    data: Sprite {
        id: sheet
        x: Math.trunc((page.width - width * scale) / 2)
        y: Math.trunc((page.height - height * scale) / 2)
        scale: Math.max(page.width / width, page.height / height)
        transformOrigin: Item.TopLeft
    }
}
