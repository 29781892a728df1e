/*
 * Decodes pictures at a wanted size and cuts named textures out of sheets. `readSheet` and the
 * size-bound `readFitted` both end in the `readFitted` that takes a `Fit`, which reads the file,
 * plans the decode and carries it out. `readAtlas` walks a descriptor and calls `cutTexture` once
 * for each distinct area.
 */
#include "platform/display/asset/Atlas.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace {

/// The size of `size` shrunk to lie within `largest`, if that is valid.
QSize fitWithin(const QSize &size, const QSize &largest)
{
    // A size of 400 × 200 within 100 × 100 becomes 100 × 50; one that fits already is left alone.
    if (!largest.isValid() || (size.width() <= largest.width() && size.height() <= largest.height())) return size;
    return size.scaled(largest, Qt::KeepAspectRatio);
}

} // namespace

QImage readSheet(const QString &path)
{
    return readFitted(path, Fit()).pixels;
}

Texture readFitted(const QString &path, const QSize &largest)
{
    return readFitted(path, [largest](QSize size) { return fitWithin(size, largest); });
}

Texture readFitted(const QString &path, const Fit &pixelsFor)
{
    const EncodedPicture picture = readPicture(path);
    const QSize units = picture.units();
    return decodePicture(picture, planDecode(picture, units.isValid() && pixelsFor ? pixelsFor(units) : QSize()),
                         nullptr, pixelsFor);
}

Texture cutTexture(const QImage &sheet, const QRect &area, double scale)
{
    if (area.isEmpty() || !sheet.rect().contains(area)) return {};

    // Nothing writes to it, but an image of read-only pixels would copy them on being given its ratio.
    uchar *corner = const_cast<uchar *>(sheet.constScanLine(area.y())) + area.x() * sizeof(QRgb);
    const auto releaseSheet = [](void *held) { delete static_cast<QImage *>(held); };
    // Copying the `QImage` copies no pixels; it keeps the sheet's buffer alive until the last
    // image on it is gone and `releaseSheet` deletes the copy. The sheet's own line length makes
    // each row step over the neighbours.
    QImage shared(corner, area.width(), area.height(), sheet.bytesPerLine(), sheet.format(), releaseSheet,
                  new QImage(sheet));
    if (scale >= 1) return {shared, area.size()};

    // No side falls to 0: 3 units at a scale of 0.1 round to 0 and are raised to 1.
    const QSize pixels(std::max(1L, std::lround(area.width() * scale)),
                       std::max(1L, std::lround(area.height() * scale)));
    QImage shrunk = shared.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // With this ratio, 50 pixels at a scale of 0.5 still cover 100 units.
    shrunk.setDevicePixelRatio(scale);
    return {shrunk, area.size()};
}

std::optional<Textures> readAtlas(const QString &descriptorPath, const QImage &sheet, double scale)
{
    QFile file(descriptorPath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;

    QXmlStreamReader xml(&file);
    Textures textures;
    // Names that share a place on the sheet share their pixels too.
    QHash<QRect, Texture> cut;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"SubTexture") continue;
        const QXmlStreamAttributes entry = xml.attributes();
        const auto number = [&](const char *name) { return entry.value(name).toInt(); };
        const QRect area(number("x"), number("y"), number("width"), number("height"));
        auto place = cut.find(area);
        if (place == cut.end()) place = cut.insert(area, cutTexture(sheet, area, scale));
        // One bad area fails the whole atlas. A missing width or height reads as 0, which makes
        // the area empty and so bad.
        if (place->isNull()) return std::nullopt;
        textures.insert(entry.value("name").toString(), *place);
    }
    // The loop also stops at a parse error, so a descriptor that breaks off is told from a
    // finished one only here.
    if (xml.hasError() || textures.isEmpty()) return std::nullopt;
    return textures;
}
