#pragma once

#include <QImage>
#include <QMap>

#include <functional>
#include <optional>

/// A packaged picture. Layouts place it by its size in units, one unit being one pixel of the packaged sheet; its
/// pixels may be fewer, when the stage never shows it that large.
struct Texture {
    QImage pixels;
    QSize units{0, 0};

    bool isNull() const { return pixels.isNull(); }
};

using Textures = QMap<QString, Texture>;

/// The most pixels that a sheet or a picture may have: a square of 4096 a side, more than the widest box in which a
/// question draws a picture (680 units) on a screen of four pixels to the unit, and more than a phone's photo.
constexpr qint64 LARGEST_SHEET_PIXELS = qint64(4096) * 4096;
/// The most that a reader may allocate for one image, in the format that it decodes into: such a square at 16 bits a
/// channel (128 MiB). A picture of a deeper format is refused past it, though it has fewer pixels. It is also every
/// reader's allocation limit.
constexpr qint64 LARGEST_DECODED_BYTES = LARGEST_SHEET_PIXELS * 8;
/// The most that one decode holds at once (the decoded image and its shrunk copy, or its converted one), and that
/// all the decodes in flight hold together: one decode of the largest picture shrunk to that widest box at 16 bits
/// (128 + 57 MiB), or many small ones. A decode waits for its share.
constexpr qint64 DECODING_BYTES = qint64(192) << 20;

/// Decodes a picture into a format that is drawn without further conversion; null if it cannot be read, has more
/// than `LARGEST_SHEET_PIXELS` or would take more than `LARGEST_DECODED_BYTES`.
QImage readSheet(const QString &path);

/// A picture as `readSheet` decodes it, but shrunk to the pixels that `pixelsFor(its size)` gives, of any shape; never
/// enlarged. Its units are the file's pixels. It is shrunk before it is converted, and further where the decode would
/// take more than `DECODING_BYTES`. `pixelsFor` is called off the loop.
Texture readFitted(const QString &path, const std::function<QSize(QSize)> &pixelsFor);
/// Shrunk to fit within `largest` pixels, keeping its shape; whole if `largest` is not valid.
Texture readFitted(const QString &path, const QSize &largest);

/// The part `area` of a sheet, in units, with `scale` pixels for each unit; null if it does not lie within the sheet.
/// Below a scale of 1 each part is shrunk on its own, so that no neighbour on the sheet bleeds into its edges; at 1 it
/// shares the sheet's pixels.
Texture cutTexture(const QImage &sheet, const QRect &area, double scale = 1);

/// The textures that a `TextureAtlas` descriptor names on its sheet, each cut at `scale`.
std::optional<Textures> readAtlas(const QString &descriptorPath, const QImage &sheet, double scale = 1);
