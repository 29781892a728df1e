pragma ComponentBehavior: Bound

import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

CoverPage {
    id: view

    required property Schedule screen

    background: "BG-SCHEDULE"

    BookTitle {
        id: title
        bookID: view.screen.titleBookID
    }
    Sprite {
        id: memo
        texture: "TROPHY-MEMO"
        anchors.horizontalCenter: parent.horizontalCenter
        y: title.y + title.height + 0.3 * height
    }
    Sprite {
        id: headerCup
        texture: "TROPHY-GOLD"
        x: 0.36 * view.designWidth
        y: memo.y + memo.height + 0.2 * height
    }
    BitmapText {
        objectName: "goldCount"
        x: headerCup.x + 1.3 * headerCup.width
        y: 0.15 * view.designHeight
        width: 0.12 * view.designWidth
        height: 0.1 * view.designHeight
        text: view.screen.goldCount
        fontScale: 0.7
        letterSpacing: 1
    }
    BackButton {
        page: view
        onClicked: view.screen.back()
    }

    // A book with more rows than there are shelves shrinks, so that no cup falls off the screen; the screen makes no
    // cups past the rows that fill the stage at the smallest size.
    Item {
        id: shelves

        readonly property real rowPitch: 1.6 * headerCup.height

        y: headerCup.y + 1.5 * headerCup.height
        width: parent.width
        transformOrigin: Item.Top
        scale: Math.min(1, (view.designHeight - y) / (view.screen.rowCount * rowPitch))

        Repeater {
            model: view.screen.cups

            Sprite {
                id: cup

                required property var modelData

                objectName: "cup:" + modelData.level
                texture: "TROPHY-" + modelData.star
                x: (shelves.width - width) / 2 + modelData.shift * width
                y: modelData.row * shelves.rowPitch

                Label {
                    y: 0.95 * cup.height
                    width: cup.width
                    height: cup.height / 2
                    text: cup.modelData.label
                }
            }
        }
    }
}
