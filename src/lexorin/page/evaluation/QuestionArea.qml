import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

/// All that a question shows above its options. A picture or a sound button shrinks to make room for a text.
Item {
    id: area

    required property AskedQuestion question

    signal replayWanted

    width: 680
    height: 550

    Sprite {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        visible: area.question.showsPicture
        texture: "QUESTION-PICTURE-BG"
        width: implicitWidth * (area.question.showsText ? 0.8 : 1)
        height: width

        FilePicture {
            objectName: "picture"
            y: 0.7 * (frame.height - height)
            width: frame.width
            height: 0.8 * frame.height
            path: area.question.picturePath
            mask: "QUESTION-PICTURE-BG-INSIDE"
            gravity: 0.7
        }
    }
    LearntText {
        objectName: "sentence"
        anchors.top: frame.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: area.question.showsText && area.question.showsPicture
        text: visible ? area.question.text : ""
        size: 76
    }

    SkinButton {
        id: soundButton
        skin: "BTN-SOUND"
        anchors.horizontalCenter: parent.horizontalCenter
        y: area.question.showsText ? 0 : 110
        width: implicitWidth * (area.question.showsText ? 0.7 : 1)
        height: width
        visible: area.question.showsSoundButton
        usable: area.question.hasRecording
        onClicked: area.replayWanted()
    }

    Sprite {
        id: board
        anchors.horizontalCenter: parent.horizontalCenter
        y: soundButton.visible ? soundButton.height + 10 : 80
        visible: area.question.showsText && !area.question.showsPicture
        texture: "QUESTION-WORD-BG"

        LearntText {
            objectName: soundButton.visible ? "listeningText" : "questionText"
            anchors.centerIn: parent
            // Clear of the chalk that lies at the board's foot.
            anchors.verticalCenterOffset: -8
            width: 0.86 * board.width
            height: 0.7 * board.height
            horizontalAlignment: soundButton.visible ? Text.AlignLeft : Text.AlignHCenter
            text: visible ? area.question.text : ""
            color: "white"
            size: soundButton.visible ? 72 : 116
        }
    }
    Label {
        objectName: "caption"
        anchors.top: board.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: area.question.showsCaption
        text: "Choose the same thing"
        size: 52
    }
}
