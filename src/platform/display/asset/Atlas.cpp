#include "platform/display/asset/Atlas.h"

#include "platform/memory/Heap.h"

#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

QImage readSheet(const QString &path, double scale)
{
    // The reader decodes into the image that it is handed, if the size and the format fit.
    QImageReader reader(path);
    QImage sheet(reader.size(), reader.imageFormat());
    Heap::prepareToFill(sheet.bits(), size_t(sheet.sizeInBytes()));
    if (!reader.read(&sheet)) return {};
    sheet.convertTo(sheet.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (scale >= 1) return sheet;

    sheet = sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sheet.setDevicePixelRatio(scale);
    return sheet;
}

QImage cutTexture(const QImage &sheet, const QRect &area)
{
    const double scale = sheet.devicePixelRatio();
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    if (pixels.isEmpty() || !sheet.rect().contains(pixels)) return {};

    // Nothing writes to it, but an image of read-only pixels would copy them on being given its ratio.
    uchar *corner = const_cast<uchar *>(sheet.constScanLine(pixels.y())) + pixels.x() * sizeof(QRgb);
    const auto releaseSheet = [](void *held) { delete static_cast<QImage *>(held); };
    QImage texture(corner, pixels.width(), pixels.height(), sheet.bytesPerLine(), sheet.format(), releaseSheet,
                   new QImage(sheet));
    texture.setDevicePixelRatio(scale);
    return texture;
}

std::optional<Textures> readAtlas(const QString &descriptorPath, const QImage &sheet)
{
    QFile file(descriptorPath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;

    QXmlStreamReader xml(&file);
    Textures textures;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"SubTexture") continue;
        const QXmlStreamAttributes entry = xml.attributes();
        const auto number = [&](const char *name) { return entry.value(name).toInt(); };
        const QImage texture = cutTexture(sheet, {number("x"), number("y"), number("width"), number("height")});
        if (texture.isNull()) return std::nullopt;
        textures.insert(entry.value("name").toString(), texture);
    }
    if (xml.hasError() || textures.isEmpty()) return std::nullopt;
    return textures;
}
