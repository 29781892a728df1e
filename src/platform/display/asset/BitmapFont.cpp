/*
 * Reads a font's glyphs off its sheet and sets lines of text with them. `read` cuts one glyph for
 * each `char` element. `draw` first places the glyphs in units, then rounds those places to
 * pixels, paints them and tints the finished line.
 */
#include "platform/display/asset/BitmapFont.h"

#include "platform/display/asset/Atlas.h"

#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>

#include <span>

namespace {

// Works on 32-bit pixels in place. Red 200 under a tint of 128 becomes 200 * 128 / 255 = 100, and
// white changes nothing. Alpha is kept, and as no channel grows, premultiplied colours stay valid.
void multiply(QImage &image, const QColor &tint)
{
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb &pixel : std::span(reinterpret_cast<QRgb *>(image.scanLine(y)), image.width())) {
            pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                          qBlue(pixel) * tint.blue() / 255, qAlpha(pixel));
        }
    }
}

} // namespace

std::optional<BitmapFont> BitmapFont::read(const QString &descriptorPath, const QImage &sheet, double scale)
{
    QFile file(descriptorPath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;

    QXmlStreamReader xml(&file);
    BitmapFont font;
    // Capped because `cutTexture` does not enlarge: above 1 the glyphs still have one pixel for
    // each unit.
    font._scale = std::min(scale, 1.0);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes entry = xml.attributes();
        const auto number = [&](const char *name) { return entry.value(name).toInt(); };
        if (xml.name() == u"info") font._nativeSize = number("size");
        if (xml.name() != u"char") continue;
        const QRect area(number("x"), number("y"), number("width"), number("height"));
        // Unlike in an atlas, an empty area is no failure: a space may have no picture and still
        // move the pen by its advance.
        font._glyphs.insert(
            QChar(char16_t(number("id"))),
            {cutTexture(sheet, area, scale), {number("xoffset"), number("yoffset")}, number("xadvance")});
    }
    if (xml.hasError() || font._nativeSize <= 0 || font._glyphs.isEmpty()) return std::nullopt;
    return font;
}

Texture BitmapFont::draw(const QString &text, int letterSpacing, const QColor &tint) const
{
    QList<std::pair<QPoint, QImage>> placed;
    QRect bounds;
    QPoint pen;
    for (const QChar character : text) {
        // An unknown character gives an empty glyph, which moves the pen by the letter spacing
        // alone.
        const Glyph glyph = _glyphs.value(character);
        placed.append({pen + glyph.offset, glyph.image.pixels});
        bounds |= QRect(pen + glyph.offset, glyph.image.units);
        pen.rx() += glyph.advance + letterSpacing;
    }
    if (bounds.isEmpty()) return {};

    // Each glyph goes to the nearest whole pixel, as it would lie on a sheet of this size, so that none is blurred.
    QList<std::pair<QRect, QImage>> inPixels;
    QRect pixelBounds;
    for (const auto &[corner, image] : placed) {
        const QPointF units = corner - bounds.topLeft();
        // At a scale of 0.5, a glyph 13 units from the left edge goes to pixel 7, as 6.5 is
        // rounded up.
        const QRect place(QPoint(qRound(units.x() * _scale), qRound(units.y() * _scale)), image.size());
        inPixels.append({place, image});
        pixelBounds |= place;
    }
    QImage line(pixelBounds.size(), QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    QPainter painter(&line);
    // Drawn into a rectangle of the glyph's own pixel size, since drawing at a point would apply
    // the image's pixel ratio and enlarge a shrunken glyph.
    for (const auto &[place, image] : inPixels)
        painter.drawImage(place.translated(-pixelBounds.topLeft()), image);
    painter.end();
    multiply(line, tint);
    // Set only after painting, as a painter on an image with a ratio would scale its coordinates
    // by it.
    line.setDevicePixelRatio(_scale);
    return {line, bounds.size()};
}
