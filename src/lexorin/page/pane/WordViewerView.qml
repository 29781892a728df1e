import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

PanelPopUp {
    id: view

    required property WordViewer box

    background: "PANEL-WORD"
    onDimLayerTapped: box.close()

    Label {
        objectName: "english"
        x: 40
        y: 60
        width: 560
        height: 140
        text: view.box.english
        size: 96
    }
    Label {
        objectName: "chinese"
        x: 40
        y: 205
        width: 560
        height: 100
        text: view.box.chinese
        size: 60
        bold: false
    }
    FilePicture {
        objectName: "picture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.54 * parent.width
        width: 520
        height: 320
        path: view.box.picturePath
        enlarge: false
        gravity: 0
    }
    SkinButton {
        skin: "BTN-VOCSOUND"
        normalSkin: view.box.playing ? pressedSkin : skin + "-1"
        x: 0.5 * width
        y: parent.height - 1.5 * height
        usable: view.box.hasRecording
        onClicked: view.box.playRecording()
    }
    SkinToggle {
        skin: "BTN-FAVORITE"
        x: parent.width - 1.5 * width
        y: parent.height - 1.5 * height
        selected: view.box.starred
        onClicked: view.box.toggleStar()
    }
}
