import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

/// One of the four answer slots, which hang from their parent's origin: words in a column, pictures two by two.
/// Once one is chosen, it alone stays in view.
SkinToggle {
    id: option

    required property int index
    required property AskedQuestion question

    readonly property bool isPicture: question.hasPictureOptions
    readonly property string choice: question.options[index] ?? ""
    readonly property real gap: 16

    objectName: "option:" + index
    x: !isPicture ? -width / 2 : index % 2 === 0 ? -width - gap / 2 : gap / 2
    y: (isPicture ? Math.floor(index / 2) : index) * (height + gap)
    skin: isPicture ? "QUESTION-PictureSelect" : "QUESTION-WordSelect"
    text: isPicture ? "" : choice
    selected: question.chosenSlot === index
    visible: question.options.length > 0 && (selected || question.chosenSlot < 0)
    enabled: question.open

    LearntText {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 10
        anchors.bottomMargin: 14
        text: option.text
        size: 72
    }
    FilePicture {
        objectName: "optionPicture:" + option.index
        anchors.fill: parent
        path: option.isPicture ? option.choice : ""
        mask: "QUESTION-PICTURE-SELECT-INSIDE"
    }
}
