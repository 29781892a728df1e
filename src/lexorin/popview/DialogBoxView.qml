import QtQuick
import Lexorin.Ui
import Lexorin.Popview

Item {
    id: view

    required property DialogBox box

    Item {
        anchors.fill: parent
        visible: !pausePanel.visible

        DimLayer {}
        Alert {
            title: view.box.title
            text: view.box.text

            SkinButton {
                skin: "BTN-YES"
                onClicked: view.box.accept()
            }
            SkinButton {
                skin: "BTN-NO"
                visible: view.box.kind === DialogBox.Question
                onClicked: view.box.decline()
            }
        }
    }
    PanelPopUp {
        id: pausePanel
        anchors.fill: parent
        visible: view.box.kind === DialogBox.Pause
        background: "BG-PAUSE"
        heightShare: 1

        SkinButton {
            skin: "BTN-EXIT"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 345
            onClicked: view.box.accept()
        }
        SkinButton {
            skin: "BTN-CONTINUE"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 490
            onClicked: view.box.decline()
        }
    }
}
