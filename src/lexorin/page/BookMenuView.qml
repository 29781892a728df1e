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

    // Five equal gaps across the visible width; where the four buttons do not fit, they shrink, never beyond the
    // visible height.
    Row {
        readonly property real buttonsWidth: schedule.width + library.width + breakThrough.width + weekly.width

        anchors.horizontalCenter: parent.horizontalCenter
        y: view.designHeight - 1.6 * schedule.height
        scale: buttonsWidth + 6 <= view.visibleWidth ? 1 : Math.min(view.visibleWidth / (buttonsWidth + 6),
                                                                     view.visibleHeight / schedule.height)
        spacing: (view.visibleWidth / scale - buttonsWidth) / 5

        SkinButton {
            id: schedule
            skin: "BTN-SCHEDULE"
            usable: view.atRest
            onClicked: view.screen.openSchedule()
        }
        SkinButton {
            id: library
            skin: "BTN-LIBRARY"
            usable: view.atRest
            onClicked: view.screen.openLibrary()
        }
        SkinButton {
            id: breakThrough
            skin: "BTN-BREAK"
            usable: view.atRest
            onClicked: view.screen.openBreakThrough()
        }
        SkinButton {
            id: weekly
            skin: "BTN-WEEKLY"
            usable: view.atRest
            onClicked: view.screen.openWeekly()
        }
    }
}
