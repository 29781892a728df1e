pragma ComponentBehavior: Bound

import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

CoverPage {
    id: view

    required property WeeklyTable screen

    /// A figure over one of the background's wells.
    component Figure: Label {
        required property rect well

        x: well.x
        y: well.y
        width: well.width
        height: well.height
        leftPadding: 10
        rightPadding: 10
        size: 38
    }

    background: "BG-WEEKLY"

    Sprite {
        texture: "TITLE-WEEKLY"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.3 * height + Theme.iPhoneBarDiff
    }
    BackButton {
        page: view
        onClicked: view.screen.back()
    }
    Figure {
        objectName: "student"
        well: Qt.rect(270, 215, 660, 70)
        text: view.screen.student
        size: 34
    }
    Figure {
        objectName: "total_zt"
        well: Qt.rect(420, 335, 160, 70)
        text: view.screen.totalCoins
    }
    Figure {
        objectName: "session_zt"
        well: Qt.rect(760, 335, 160, 70)
        text: view.screen.termCoins
    }
    Figure {
        objectName: "login_zt"
        well: Qt.rect(800, 475, 120, 60)
        text: view.screen.checkInCoins
    }
    Figure {
        objectName: "reward_zt"
        well: Qt.rect(800, 825, 120, 60)
        text: view.screen.rewardCoins
    }
    Repeater {
        model: 7

        MarkView {
            required property int index

            objectName: "day:" + index
            x: 268 + 96 * index
            y: 630
            texture: "BTN-DALIY-CHECK-3"
            mark: view.screen.dayMark(index)
        }
    }
    Repeater {
        model: 3

        TaskRow {
            x: 490
            y: 970 + 140 * index
            spacing: 10
            wellWidth: 155
            textSize: 42
            mark: view.screen.taskMark(index)
            target: view.screen.targets[index]
            progress: view.screen.progress[index]
        }
    }
}
