import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Popview

PanelPopUp {
    id: view

    required property ProcessBox box

    background: "BG-DIALOG-PROCESS"

    TextureClip {
        prefix: "loading2"
        frame: view.box.spin % frameCount
        anchors.verticalCenter: parent.verticalCenter
        scale: 0.6
    }
    Label {
        objectName: "message"
        x: parent.height
        width: parent.width - x - 30
        height: parent.height
        text: view.box.text
        size: 0.36 * parent.height
    }
}
