pragma ComponentBehavior: Bound

import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

CoverPage {
    id: view

    required property Evaluation screen

    background: "BG-GAME"

    ClipView {
        objectName: view.screen.bears.hurried ? "Bear-TimeNotEnough" : "Bear-TimeEnough"
        x: view.visibleLeft
        y: 1290
        source: view.screen.bears.shown
    }
    TimeBar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28 + Theme.iPhoneBarDiff
        text: view.screen.timer.text
        share: view.screen.timer.share
    }
    BitmapText {
        objectName: "indicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1450
        width: 220
        height: 100
        text: view.screen.indicator
    }
    SkinButton {
        skin: "BTN-STOP"
        x: view.visibleRight - width - 30
        y: 1440
        onClicked: view.screen.takeBreak()
    }

    QuestionArea {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.1 * view.designHeight
        question: view.screen.question
        onReplayWanted: view.screen.replayRecording()
    }
    Item {
        x: view.designWidth / 2
        y: 720

        Repeater {
            model: 4

            AnswerOption {
                question: view.screen.question
                onClicked: view.screen.choose(index)
            }
        }
    }

    Rectangle {
        objectName: "veil"
        anchors.fill: parent
        visible: view.screen.feedback.veiled
        color: "black"
        opacity: 0.1
    }
    ClipView {
        objectName: view.screen.feedback.right ? "RightAnime" : "WrongAnime"
        anchors.centerIn: parent
        visible: source !== null
        source: view.screen.feedback.clip
    }
    TextureClip {
        objectName: "countdown"
        anchors.centerIn: parent
        visible: view.screen.countdown.running
        prefix: "countdown"
        frame: view.screen.countdown.step
        scale: 1 - 0.9 * view.screen.countdown.fade
        opacity: 1 - view.screen.countdown.fade
    }
}
