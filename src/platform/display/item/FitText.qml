import QtQuick

/// Plain text, centred in its box and shrunk until it fits.
Text {
    textFormat: Text.PlainText
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.Fit
    minimumPixelSize: 8
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
