import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

CoverPage {
    id: view

    required property BookMenu screen
    readonly property bool atRest: !screen.flipping

    background: screen.background

    Sprite {
        texture: view.screen.fadingBackground
        opacity: view.screen.fadingOpacity
        visible: opacity > 0
    }
    BookScenery {
        id: scenery
        page: view
        logo: view.screen.logo
        flip: view.screen.flip
        mascot: view.screen.mascot

        SkinButton {
            skin: "BTN-BOOK1"
            visible: view.atRest
            onClicked: view.screen.openBook()
        }
    }
    ClipView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: scenery.book.y + 0.88 * scenery.book.height
        visible: view.atRest
        source: view.screen.tapHint
    }
    SkinButton {
        skin: "BTN-PREV"
        x: view.visibleLeft + 10
        y: 0.36 * view.designHeight
        visible: view.atRest && view.screen.hasPrevious
        onClicked: view.screen.previous()
    }
    SkinButton {
        skin: "BTN-NEXT"
        x: view.visibleRight - width - 10
        y: 0.36 * view.designHeight
        visible: view.atRest && view.screen.hasNext
        onClicked: view.screen.next()
    }
    SkinButton {
        skin: "BTN-OptionIcon"
        x: view.visibleLeft + schedule.width / 4
        y: 0.03 * view.designHeight
        onClicked: view.screen.openSettings()
    }
    SkinButton {
        skin: "BTN-LOGOUT"
        x: view.visibleRight - 1.5 * width
        y: 0.03 * view.designHeight
        usable: view.atRest
        onClicked: view.screen.logOut()
    }

    // Five equal gaps across the visible width; where the four buttons do not fit, they shrink.
    Row {
        readonly property real buttonsWidth: 4 * schedule.width

        anchors.horizontalCenter: parent.horizontalCenter
        y: view.designHeight - 1.6 * schedule.height
        scale: Math.min(1, view.visibleWidth / (buttonsWidth + 6))
        spacing: (view.visibleWidth / scale - buttonsWidth) / 5

        SkinButton {
            id: schedule
            skin: "BTN-SCHEDULE"
            usable: view.atRest
            onClicked: view.screen.openSchedule()
        }
        SkinButton {
            skin: "BTN-LIBRARY"
            usable: view.atRest
            onClicked: view.screen.openLibrary()
        }
        SkinButton {
            skin: "BTN-BREAK"
            usable: view.atRest
            onClicked: view.screen.openBreakThrough()
        }
        SkinButton {
            skin: "BTN-WEEKLY"
            usable: view.atRest
            onClicked: view.screen.openWeekly()
        }
    }
}
