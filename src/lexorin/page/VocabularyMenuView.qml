pragma ComponentBehavior: Bound

import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

CoverPage {
    id: view

    required property VocabularyMenu screen
    readonly property var rows: screen.rows

    background: "BG-LIBRARY"

    BookTitle {
        id: title
        bookID: view.screen.titleBookID
    }
    Sprite {
        texture: view.screen.heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: title.y + 0.96 * title.height
    }
    BackButton {
        page: view
        onClicked: view.screen.back()
    }
    Repeater {
        model: view.rows.length

        LexorinDefaultListItemRenderer {
            required property int index

            slot: index
            x: (view.designWidth - width) / 2
            y: 0.2 * view.designHeight + 1.2 * height * slot
            visible: number !== ""
            number: view.rows[slot].number
            text: view.rows[slot].english
            starred: view.rows[slot].starred
            onClicked: view.screen.openWord(slot)
            onStarTapped: view.screen.toggleStar(slot)
        }
    }
    PagingBar {
        pager: view.screen.pager
    }
}
