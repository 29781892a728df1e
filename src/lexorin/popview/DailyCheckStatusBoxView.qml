pragma ComponentBehavior: Bound

import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Popview

StatusPanel {
    id: view

    required property DailyCheckStatusBox box

    status: box
    background: "BG-DALIY"
    figuresTop: 380

    // Monday to Thursday, and the rest of the week centred below.
    Repeater {
        model: 7

        MarkView {
            required property int index

            objectName: "day:" + index
            x: index < 4 ? 56 + 120 * index : 116 + 120 * (index - 4)
            y: index < 4 ? 132 : 262
            texture: "BTN-DALIY-CHECK-3"
            mark: view.box.mark(index)
        }
    }
    ClipView {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        source: view.box.coins
    }
}
