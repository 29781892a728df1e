import QtQuick
import Lexorin.Display
import Lexorin.Ui

/// The title of a book at the top of a page; nothing for a book that has none.
TextureClip {
    required property int bookID

    objectName: "TITLE-BOOK"
    prefix: "TITLE-BOOK"
    frame: bookID - 1
    anchors.horizontalCenter: parent.horizontalCenter
    y: 0.3 * height + Theme.iPhoneBarDiff
}
