import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

PanelPopUp {
    id: view

    required property ResultViewer box

    component Figure: Label {
        x: 220
        width: 200
        height: 76
        size: 56
    }

    background: "BG-RESULT"

    Label {
        objectName: "stage"
        x: 70
        y: 40
        width: 500
        height: 90
        text: view.box.stage
        size: 64
    }
    Label {
        objectName: "kind"
        x: 40
        y: 135
        width: 560
        height: 60
        text: view.box.kind
        size: 42
    }
    Figure {
        objectName: "rate"
        y: 215
        text: view.box.rate
    }
    Figure {
        objectName: "bestScore"
        y: 305
        text: view.box.bestScore
    }
    Figure {
        objectName: "score"
        y: 395
        text: view.box.score
    }
    TextureClip {
        objectName: "stars"
        x: 80
        y: 490
        prefix: "Star-"
        frame: view.box.stars
    }
    ClipView {
        x: 140
        y: 630
        source: view.box.bear
    }
    SkinButton {
        skin: "BTN-EVALUATION-CLOSE"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        onClicked: view.box.close()
    }
}
