import QtQuick
import Lexorin.Ui
import Lexorin.Page

CoverPage {
    id: view

    required property Library screen

    background: "BG-LIBRARY"

    BookTitle {
        bookID: view.screen.titleBookID
    }
    BackButton {
        page: view
        onClicked: view.screen.back()
    }
    SkinButton {
        id: dictionary
        skin: "BTN-DICTIONARY"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        onClicked: view.screen.openDictionary()
    }
    SkinButton {
        id: vocabulary
        skin: "BTN-VOCABULARY"
        x: dictionary.x - 0.65 * width
        y: 760
        onClicked: view.screen.openVocabulary()
    }
    SkinButton {
        skin: "BTN-WRONG"
        x: dictionary.x + 0.65 * width
        y: vocabulary.y
        onClicked: view.screen.openWrongWords()
    }
}
