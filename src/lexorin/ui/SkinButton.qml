import QtQuick
import QtQuick.Templates as T
import Lexorin.Display

/// A push button that wears the texture set `skin`, and is named after it.
T.AbstractButton {
    id: button

    property string skin
    property string normalSkin: skin + "-1"
    property string pressedSkin: skin + "-3"
    property string disabledSkin: skin + "-0"
    /// Set this rather than `enabled`, which a pop-up also turns off, so that only a button that cannot be used is grey.
    property bool usable: true

    objectName: skin
    enabled: usable
    focusPolicy: Qt.NoFocus
    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight

    background: Sprite {
        texture: !button.usable ? button.disabledSkin : button.down ? button.pressedSkin : button.normalSkin
    }
}
