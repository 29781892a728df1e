import QtQuick
import QtQuick.Templates as T
import Lexorin.Ui

/// A one-line input without a background of its own.
T.TextField {
    id: field

    property int size: 30

    font: Theme.font(size, true)
    color: Theme.ink
    selectionColor: Theme.sun
    selectedTextColor: Theme.ink
    verticalAlignment: TextInput.AlignVCenter
    activeFocusOnTab: false
    EnterKey.type: Qt.EnterKeyNext

    Label {
        anchors.fill: parent
        anchors.leftMargin: field.leftPadding
        visible: field.length === 0
        text: field.placeholderText
        size: field.size
        bold: false
        color: Theme.faintInk
        horizontalAlignment: Text.AlignLeft
    }
}
