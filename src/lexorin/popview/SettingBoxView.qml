import QtQuick
import Lexorin.Ui
import Lexorin.Popview

Item {
    id: view

    required property SettingBox box

    PanelPopUp {
        anchors.fill: parent
        background: "BG-Option"

        SkinToggle {
            id: music
            skin: "BTN-Music"
            selectedSkin: "BTN-MusicOn"
            unselectedSkin: "BTN-MusicOff"
            x: 80
            y: 160
            selected: view.box.musicOn
            onClicked: view.box.toggleMusic()
        }
        SkinToggle {
            id: sound
            skin: "BTN-Sound"
            selectedSkin: "BTN-SoundOn"
            unselectedSkin: "BTN-SoundOff"
            x: 340
            y: 160
            selected: view.box.soundOn
            onClicked: view.box.toggleSound()
        }
        SkinButton {
            skin: "BTN-FB"
            x: 80
            y: 390
            onClicked: view.box.openSocialPage()
        }
        SkinButton {
            skin: "BTN-WEBSITE"
            x: 340
            y: 390
            onClicked: view.box.openWebsite()
        }
        SkinButton {
            skin: "BTN-SETTING-CLOSE"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            onClicked: view.box.close()
        }
    }
    Callout {
        target: view.box.callout.control === music.objectName ? music
              : view.box.callout.control === sound.objectName ? sound : null
        text: view.box.callout.text
    }
}
