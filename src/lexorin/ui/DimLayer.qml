import QtQuick

/// Darkens what lies beneath a pop-up and takes every touch beside it.
MouseArea {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.7
    }
}
