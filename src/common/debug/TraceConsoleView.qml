import QtQuick
import Lexorin.Debug

Item {
    id: root

    required property TraceConsole pane

    component Handle: MouseArea {
        property alias color: square.color
        property alias sign: label.text

        Rectangle {
            id: square
            anchors.fill: parent
            opacity: 0.8
        }
        Text {
            id: label
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 0.6 * parent.height
            textFormat: Text.PlainText
        }
    }

    objectName: "Debug"
    visible: pane.debugMode
    width: pane.messageWidth + pane.handleSide
    height: pane.messageHeight
    z: Infinity

    MouseArea {
        objectName: "touchBase"
        anchors.fill: parent
        cursorShape: Qt.SizeAllCursor
        drag { target: root; threshold: 0; smoothed: false }

        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.5
        }
    }

    Handle {
        property point grip

        objectName: "scaleBase"
        anchors { right: parent.right; bottom: parent.bottom }
        width: root.pane.handleSide
        height: width
        color: "#2f6fb5"
        sign: "↘"
        cursorShape: Qt.SizeFDiagCursor
        onPressed: mouse => grip = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => root.pane.resize(x + mouse.x - grip.x, y + height + mouse.y - grip.y)
    }

    Handle {
        objectName: "closeBase"
        anchors.right: parent.right
        width: root.pane.handleSide
        height: width
        color: "#c0392b"
        sign: "×"
        onPressed: root.pane.close()
    }

    Rectangle {
        width: root.pane.messageWidth
        height: root.pane.messageHeight
        color: "white"
        opacity: 0.8

        Flickable {
            id: scroller

            function reveal(line: rect) {
                contentY = Math.max(Math.min(contentY, line.y), line.y + line.height - height)
            }

            anchors.fill: parent
            contentHeight: lines.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            TextEdit {
                id: lines

                objectName: "messagePane"
                width: scroller.width
                height: Math.max(implicitHeight, scroller.height)
                leftPadding: 4
                rightPadding: 4
                font { family: "Consolas"; pixelSize: root.pane.messageFontSize }
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                // Focus taken on a press would open the on-screen keyboard; focus given by hand does not.
                activeFocusOnPress: false
                selectByMouse: false
                onCursorRectangleChanged: scroller.reveal(cursorRectangle)

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.IBeamCursor
                    onClicked: mouse => {
                        lines.cursorPosition = lines.positionAt(mouse.x, mouse.y)
                        lines.forceActiveFocus()
                    }
                }
            }
        }
    }

    Connections {
        target: root.pane

        function onAppended(text: string) {
            lines.insert(lines.length, text)
            lines.cursorPosition = lines.length
            scroller.cancelFlick()
            scroller.contentY = scroller.contentHeight - scroller.height
        }
        function onDebugModeChanged() {
            lines.text = ""
        }
    }
}
