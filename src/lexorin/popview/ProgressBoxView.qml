import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Popview

PanelPopUp {
    id: view

    required property ProgressBox box
    readonly property bool showsData: box.panel === ProgressBox.Data

    background: showsData ? "BG-DIALOG" : box.panel === ProgressBox.GetReady ? "AreYouReady" : "ReadyGo"

    Label {
        objectName: "message"
        visible: view.showsData
        x: 40
        y: 30
        width: parent.width - 2 * x
        height: parent.height / 2 - y
        text: view.box.text
        size: 0.14 * parent.height
    }
    ProgressBar {
        visible: view.showsData
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.58 * parent.height
        width: 2 * implicitWidth
        height: 2 * implicitHeight
        value: view.box.progress
    }
    ClipView {
        x: 240
        y: 370
        source: view.box.bar
    }
}
