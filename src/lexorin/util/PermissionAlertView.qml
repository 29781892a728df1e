import QtQuick
import Lexorin.Ui
import Lexorin.Util

Item {
    id: view

    required property PermissionAlert box

    objectName: "PermissionAlert"

    DimLayer {
        visible: view.box.modal
    }
    // An alert that leaves the game usable still keeps the touches on its own panel.
    MouseArea {
        anchors.fill: alert
        scale: alert.scale
    }
    Alert {
        id: alert
        objectName: "panel"
        title: view.box.title
        text: view.box.text
        heightShare: 0.9

        TextButton {
            objectName: "button:0"
            text: view.box.labels[0]
            onClicked: view.box.choose(0)
        }
        TextButton {
            objectName: "button:1"
            visible: view.box.labels.length > 1
            text: visible ? view.box.labels[1] : ""
            onClicked: view.box.choose(1)
        }
    }
}
