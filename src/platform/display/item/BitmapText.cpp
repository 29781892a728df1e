/*
 * Has the font draw the whole line first, then scales that smoothly into the item's box and
 * centres it there.
 */
#include "platform/display/item/BitmapText.h"

#include "platform/display/asset/AssetManager.h"

BitmapText::BitmapText(QQuickItem *parent) : ImageItem(parent)
{
    connect(this, &BitmapText::changed, this, &BitmapText::invalidate);
}

QImage BitmapText::image(double pixelsPerUnit) const
{
    const BitmapFont *font = AssetManager::font("FONT0");
    const Texture line = font ? font->draw(_text, _letterSpacing, _color) : Texture();
    if (line.isNull()) return {};

    // Scaled here, because the scene's own filtering frays outlines that shrink to less than half.
    const QSize units = line.units;
    // The smallest share wins, so the line keeps its shape: at `_fontScale` 1, 200 by 20 units in
    // a box of 100 by 40 give 0.5.
    const double scale = std::min({_fontScale, width() / units.width(), height() / units.height()});
    QImage scaled =
        line.pixels.scaled(units * (scale * pixelsPerUnit), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // `placeOf` relies on this ratio to get units back from the pixels.
    scaled.setDevicePixelRatio(pixelsPerUnit);
    return scaled;
}

QRectF BitmapText::placeOf(const QImage &line) const
{
    QRectF place({}, line.deviceIndependentSize());
    place.moveCenter(boundingRect().center());
    return place;
}
