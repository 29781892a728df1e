import QtQuick
import Lexorin.Display
import Lexorin.Ui
import Lexorin.Page

Item {
    id: view

    required property Login screen

    /// An input over one of the background's two wells, whose icon lies in the padding. The screen decides what it
    /// holds after each edit; when it refuses what was typed, the cursor stays where it was.
    component Input: TextField {
        signal entered
        signal edited(string newText)

        x: 300
        width: 600
        height: 100
        leftPadding: 100
        rightPadding: 20
        onTextEdited: {
            const fromEnd = length - cursorPosition;
            edited(text);
            cursorPosition = length - fromEnd;
        }
        Keys.onReturnPressed: entered()
        Keys.onEnterPressed: entered()
    }

    CoverPage {
        id: page
        anchors.fill: parent
        background: "BG-01"

        Sprite {
            id: icon
            objectName: "mascot"
            texture: "TaviBearIcon-Login"
            x: page.visibleLeft + width / 4
            y: page.visibleTop + height / 4
        }
        ClipView {
            source: view.screen.english
            anchors.horizontalCenter: parent.horizontalCenter
            y: 520
        }
        ClipView {
            source: view.screen.rainbow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
        }
        ClipView {
            source: view.screen.logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: 290
        }
        ClipView {
            objectName: "koala"
            source: view.screen.koala
            x: 765
            y: 1090
        }
        SkinToggle {
            skin: "BTN-Password"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 955
            selected: view.screen.rememberPW
            onClicked: view.screen.toggleRememberPW()
        }
        SkinButton {
            skin: "BTN-LOGIN"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1130
            usable: view.screen.canLogIn
            onClicked: view.screen.logIn()
        }
        Input {
            id: account
            objectName: "account"
            y: 690
            text: view.screen.account
            placeholderText: view.screen.accountPrompt
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            KeyNavigation.tab: password
            onEdited: newText => view.screen.editAccount(newText)
            onEntered: view.screen.enterAccount()
        }
        Input {
            id: password
            objectName: "password"
            y: 815
            text: view.screen.password
            placeholderText: view.screen.passwordPrompt
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhLatinOnly
            KeyNavigation.tab: account
            onEdited: newText => view.screen.editPassword(newText)
            onEntered: view.screen.enterPassword()
        }
        Label {
            objectName: "version"
            x: icon.x
            y: page.visibleBottom - height - 20
            width: 300
            height: 50
            text: view.screen.versionText
            size: 26
            bold: false
            horizontalAlignment: Text.AlignLeft
        }
    }
    Callout {
        target: view.screen.callout.control === account.objectName ? account
              : view.screen.callout.control === password.objectName ? password : null
        text: view.screen.callout.text
    }
    Connections {
        target: view.screen

        function onAccountAccepted() {
            password.forceActiveFocus();
        }
        function onPasswordAccepted() {
            password.focus = false;
        }
    }
}
