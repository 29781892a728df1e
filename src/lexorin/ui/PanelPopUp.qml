import QtQuick
import Lexorin.Display
import Lexorin.Ui

/// A pop-up made of one picture over a dim layer. Children lie on the picture, in its units.
Item {
    id: popUp

    default property alias content: panel.data
    /// The name of the picture.
    property alias background: panel.texture
    /// The shares of the stage that the picture is fitted into.
    property real widthShare: 0.8
    property real heightShare: widthShare

    signal dimLayerTapped

    data: [
        DimLayer {
            onClicked: popUp.dimLayerTapped()
        },
        Sprite {
            id: panel
            anchors.centerIn: parent
            scale: Math.min(popUp.widthShare * popUp.width / width, popUp.heightShare * popUp.height / height)

            // Keeps touches on the picture from reaching the dim layer.
            MouseArea {
                anchors.fill: parent
            }
        }
    ]
}
