import QtQuick
import Lexorin.Ui
import Lexorin.Page

Item {
    id: view

    required property Splash splash

    Image {
        anchors.fill: parent
        source: "qrc:/builtin/splash-background.png"
        fillMode: Image.PreserveAspectCrop
        cache: false
    }
    Image {
        id: logo
        anchors.centerIn: parent
        width: 0.6 * view.width
        height: 0.6 * view.height
        source: "qrc:/builtin/splash-logo.png"
        fillMode: Image.PreserveAspectFit
        cache: false
    }
    ProgressBar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.8 * view.height
        width: 0.9 * logo.paintedWidth
        height: implicitHeight * width / implicitWidth
        visible: view.splash.barShown
        value: view.splash.progress
    }
}
