import QtQuick
import Lexorin.Display
import Lexorin.Ui

/// The logo, the book and its mascot, at the places that the book menu and the level grid share.
/// Its one child is the book's picture or button.
Item {
    id: scenery

    required property CoverPage page
    default property alias content: book.data
    readonly property alias book: book
    property alias logo: logoView.source
    property alias flip: flipView.source
    property alias mascot: mascotView.source

    anchors.fill: parent
    data: [
        ClipView {
            id: flipView
            x: book.x
            y: book.y + 0.9 * book.height - height
        },
        ClipView {
            id: logoView
            objectName: "logo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.05 * scenery.page.visibleHeight
        },
        Item {
            id: book
            x: (scenery.width - width) / 2
            y: Math.trunc(0.16 * scenery.height)
            width: childrenRect.width
            height: childrenRect.height
        },
        ClipView {
            id: mascotView
            objectName: "mascot"
            x: book.x
            y: book.y + 50
        }
    ]
}
