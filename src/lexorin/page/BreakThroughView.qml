import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

CoverPage {
    id: view

    required property BreakThrough screen

    background: "BG-BREAKTHROUGH"

    BookTitle {
        bookID: view.screen.titleBookID
    }
    ClipView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.4 * view.designHeight
        source: view.screen.bear
    }
    BitmapText {
        objectName: "wrongCount"
        x: 720
        y: 430
        width: 200
        height: 120
        text: view.screen.wrongCount
        color: view.screen.wrongCount === 0 ? "#F89900" : "#FF0000"
        letterSpacing: 3
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1300
        spacing: 80

        SkinButton {
            skin: "BTN-YES"
            onClicked: view.screen.accept()
        }
        SkinButton {
            skin: "BTN-NO"
            onClicked: view.screen.decline()
        }
    }
}
