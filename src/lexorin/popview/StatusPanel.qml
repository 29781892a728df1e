import QtQuick
import Lexorin.Ui
import Lexorin.Popview

/// The frame of both status pop-ups: the panel with its two coin figures and the close button below them.
PanelPopUp {
    id: panel

    required property StatusBox status
    /// Where the picture has its row of coin figures.
    property real figuresTop

    widthShare: 0.9

    Label {
        objectName: "reward"
        x: 170
        y: panel.figuresTop
        width: 90
        height: 56
        text: panel.status.reward
        size: 22
        bold: false
        color: "white"
    }
    Label {
        objectName: "total"
        x: 400
        y: panel.figuresTop
        width: 110
        height: 56
        text: panel.status.total
        size: 26
        bold: false
        color: "white"
        horizontalAlignment: Text.AlignRight
    }
    SkinButton {
        skin: "BTN-WEEKLY-CLOSE"
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.figuresTop + 75
        onClicked: panel.status.close()
    }
}
