#include "platform/display/asset/Atlas.h"

#include "platform/clock/ByteBudget.h"
#include "platform/memory/Heap.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QXmlStreamReader>

#include <cmath>

namespace {

constexpr qint64 MIB = 1 << 20;

int bitsOf(QImage::Format format)
{
    return QImage::toPixelFormat(format).bitsPerPixel();
}

qint64 bytesOf(const QSize &size, QImage::Format format)
{
    const qint64 bitsPerLine = qint64(size.width()) * bitsOf(format);
    return (bitsPerLine + 31) / 32 * 4 * size.height();
}

/// The size of `size` shrunk to lie within `largest`, if that is valid.
QSize fitWithin(const QSize &size, const QSize &largest)
{
    if (!largest.isValid() || (size.width() <= largest.width() && size.height() <= largest.height())) return size;
    return size.scaled(largest, Qt::KeepAspectRatio);
}

/// The format in which the smooth scaler takes an image as it is. An image of any other it converts first, into a copy
/// of the whole: this one is reached in place from the formats of as many bits to a pixel.
QImage::Format scalingFormat(QImage::Format format, bool hasAlpha)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied: return format;
    case QImage::Format_RGBA64: return QImage::Format_RGBA64_Premultiplied;
    default: return hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    }
}

/// The pixels asked for a picture of `units`, or all of them where more are asked.
QSize notEnlarged(const QSize &asked, const QSize &units)
{
    if (asked.width() > units.width() || asked.height() > units.height()) return units;
    return asked.expandedTo({1, 1});
}

/// The most that the decode of a picture of `size` in `format`, shown at `shown`, holds at once: the decoded image
/// with the one it is converted into for scaling, unless that is done in place; either with its shrunk copy; the copy
/// with its conversion, where that is not done in place.
qint64 bytesHeld(const QSize &size, QImage::Format format, const QSize &shown)
{
    const qint64 whole = bytesOf(size, format);
    if (shown == size) return whole + (bitsOf(format) == 32 ? 0 : bytesOf(size, QImage::Format_RGB32));
    const QImage::Format scaling = scalingFormat(format, true);
    const qint64 scaled = bitsOf(scaling) == bitsOf(format) ? whole : bytesOf(size, scaling);
    const qint64 copy = bytesOf(shown, scaling);
    const qint64 converted = bitsOf(scaling) == 32 ? 0 : bytesOf(shown, QImage::Format_RGB32);
    return std::max({scaled == whole ? whole : whole + scaled, scaled + copy, copy + converted});
}

/// `shown`, made smaller where its decode would hold more than `DECODING_BYTES`.
QSize withinDecodingBytes(const QSize &size, QImage::Format format, const QSize &shown)
{
    if (shown == size || bytesHeld(size, format, shown) <= DECODING_BYTES) return shown;
    const QImage::Format scaling = scalingFormat(format, true);
    const qint64 scaled = bitsOf(scaling) == bitsOf(format) ? bytesOf(size, format) : bytesOf(size, scaling);
    const double share = double(DECODING_BYTES - scaled) / double(bytesOf(shown, scaling));
    return (QSizeF(shown) * std::sqrt(share)).toSize().expandedTo({1, 1});
}

/// Shrinks a decoded picture to `shown`, then converts it into a format that is drawn as it is.
void finish(QImage &picture, const QSize &shown)
{
    if (picture.size() != shown) {
        picture.convertTo(scalingFormat(picture.format(), picture.hasAlphaChannel()));
        picture = picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

ByteBudget &decodesInFlight()
{
    static ByteBudget budget(DECODING_BYTES);
    return budget;
}

/// The limit is one figure for the whole process, and a reader that allocates for itself is held by it.
void limitReaders()
{
    [[maybe_unused]] static const bool limited = [] {
        QImageReader::setAllocationLimit(int(LARGEST_DECODED_BYTES / MIB));
        return true;
    }();
}

} // namespace

QImage readSheet(const QString &path)
{
    return readFitted(path, [](QSize size) { return size; }).pixels;
}

Texture readFitted(const QString &path, const QSize &largest)
{
    return readFitted(path, [largest](QSize size) { return fitWithin(size, largest); });
}

Texture readFitted(const QString &path, const std::function<QSize(QSize)> &pixelsFor)
{
    limitReaders();
    QImageReader reader(path);
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    // A reader that cannot tell before decoding allocates for itself, within the limit, and may take the whole share
    // of one decode.
    const bool known = size.isValid() && format != QImage::Format_Invalid;
    if (known && qint64(size.width()) * size.height() > LARGEST_SHEET_PIXELS) return {};
    if (known && bytesOf(size, format) > LARGEST_DECODED_BYTES) return {};
    const QSize shown = known ? withinDecodingBytes(size, format, notEnlarged(pixelsFor(size), size)) : QSize();
    const ByteBudget::Share share = decodesInFlight().take(known ? bytesHeld(size, format, shown) : DECODING_BYTES);

    QImage picture;
    if (known && shown != size && reader.format() == "jpeg") {
        // It decodes at a fraction of the size and shrinks the rest of the way. Other readers that take a size to
        // scale to would shrink a converted copy of the whole.
        reader.setScaledSize(shown);
    } else if (known) {
        // The reader decodes into the image that it is handed, if the size and the format fit, and then applies no
        // limit of its own: the bounds above stand for it.
        picture = QImage(size, format);
        Heap::prepareToFill(picture.bits(), size_t(picture.sizeInBytes()));
    }
    if (!reader.read(&picture) || qint64(picture.width()) * picture.height() > LARGEST_SHEET_PIXELS) return {};
    const QSize units = known ? size : picture.size();
    finish(picture, known ? shown : notEnlarged(pixelsFor(units), units));
    return {picture, units};
}

Texture cutTexture(const QImage &sheet, const QRect &area, double scale)
{
    if (area.isEmpty() || !sheet.rect().contains(area)) return {};

    // Nothing writes to it, but an image of read-only pixels would copy them on being given its ratio.
    uchar *corner = const_cast<uchar *>(sheet.constScanLine(area.y())) + area.x() * sizeof(QRgb);
    const auto releaseSheet = [](void *held) { delete static_cast<QImage *>(held); };
    QImage shared(corner, area.width(), area.height(), sheet.bytesPerLine(), sheet.format(), releaseSheet,
                  new QImage(sheet));
    if (scale >= 1) return {shared, area.size()};

    const QSize pixels(std::max(1L, std::lround(area.width() * scale)),
                       std::max(1L, std::lround(area.height() * scale)));
    QImage shrunk = shared.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
        if (place->isNull()) return std::nullopt;
        textures.insert(entry.value("name").toString(), *place);
    }
    if (xml.hasError() || textures.isEmpty()) return std::nullopt;
    return textures;
}
