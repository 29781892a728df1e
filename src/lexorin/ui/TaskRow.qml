import QtQuick
import Lexorin.Ui

/// One weekly task: its target, the pupil's progress and its mark, laid over the wells of a panel.
Row {
    id: row

    required property int index
    property alias mark: markView.mark
    property string target
    property string progress
    property real wellWidth
    property int textSize

    Label {
        objectName: "target:" + row.index
        width: row.wellWidth
        height: markView.height
        leftPadding: 8
        rightPadding: 8
        text: row.target
        size: row.textSize
    }
    Label {
        objectName: "progress:" + row.index
        width: row.wellWidth
        height: markView.height
        leftPadding: 8
        rightPadding: 8
        text: row.progress
        size: row.textSize
    }
    MarkView {
        id: markView
        objectName: "task:" + row.index
        texture: "BTN-WEEKLYCHECK-1"
    }
}
