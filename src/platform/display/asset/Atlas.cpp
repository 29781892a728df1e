#include "platform/display/asset/Atlas.h"

#include "platform/memory/Heap.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QXmlStreamReader>

#include <cmath>

QImage readSheet(const QString &path)
{
    // The reader decodes into the image that it is handed, if the size and the format fit, and then applies no limit
    // of its own; a few kilobytes of file can claim gigabytes of pixels.
    QImageReader reader(path);
    reader.setAllocationLimit(int(LARGEST_SHEET_PIXELS * sizeof(QRgb) >> 20));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > LARGEST_SHEET_PIXELS) return {};
    QImage sheet(size, reader.imageFormat());
    Heap::prepareToFill(sheet.bits(), size_t(sheet.sizeInBytes()));
    if (!reader.read(&sheet)) return {};
    sheet.convertTo(sheet.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return sheet;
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
