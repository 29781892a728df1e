pragma ComponentBehavior: Bound

import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Popview

StatusPanel {
    id: view

    required property WeeklyCheckStatusBox box

    status: box
    background: "BG-WEEKLY-TABLE"
    figuresTop: 456

    Repeater {
        model: 3

        TaskRow {
            x: 195
            y: 140 + 100 * index
            spacing: 8
            wellWidth: 115
            textSize: 32
            mark: view.box.mark(index)
            target: view.box.targets[index]
            progress: view.box.progress[index]
        }
    }
    ClipView {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
        source: view.box.coins
    }
}
