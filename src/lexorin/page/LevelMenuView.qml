pragma ComponentBehavior: Bound

import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

CoverPage {
    id: view

    required property LevelMenu screen
    readonly property var tiles: screen.tiles

    background: screen.background

    BookScenery {
        page: view
        logo: view.screen.logo
        flip: view.screen.flip
        mascot: view.screen.mascot

        Sprite {
            texture: "BTN-BOOK1-1"
        }
    }
    Rectangle {
        width: parent.width
        height: bar.y
        color: "black"
        opacity: 0.4
    }
    PagingBar {
        id: bar
        pager: view.screen.pager
    }
    BackButton {
        page: view
        onClicked: view.screen.back()
    }

    // Equal gaps lie between the buttons and at the edges of the grid.
    Item {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.1 * view.designHeight
        width: 0.5 * view.designHeight
        height: 0.74 * view.designHeight

        Repeater {
            model: view.tiles.length

            LevelButton {
                required property int index
                readonly property real gapX: (grid.width - 2 * width) / 3
                readonly property real gapY: (grid.height - view.screen.rowCount * height) / (view.screen.rowCount + 1)

                x: gapX + index % 2 * (width + gapX)
                y: gapY + Math.floor(index / 2) * (height + gapY)
                tile: view.tiles[index]
                onClicked: view.screen.openLevel(tile.index)
            }
        }
    }
}
