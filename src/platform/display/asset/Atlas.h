#pragma once

#include <QImage>
#include <QMap>

#include <optional>

/// A packaged picture. Layouts place it by its size in units, one unit being one pixel of the packaged sheet; its
/// pixels may be fewer, when the stage never shows it that large.
struct Texture {
    QImage pixels;
    QSize units{0, 0};

    bool isNull() const { return pixels.isNull(); }
};

using Textures = QMap<QString, Texture>;

/// The most pixels that a sheet or a picture may have: a square of 4096 a side, more than four times the widest box in
/// which a question draws a picture (680 units). Decoded, that is 64 MiB.
constexpr qint64 LARGEST_SHEET_PIXELS = qint64(4096) * 4096;

/// Decodes a picture into a format that is drawn without further conversion; null if it cannot be read or has more
/// than `LARGEST_SHEET_PIXELS`.
QImage readSheet(const QString &path);

/// The part `area` of a sheet, in units, with `scale` pixels for each unit; null if it does not lie within the sheet.
/// Below a scale of 1 each part is shrunk on its own, so that no neighbour on the sheet bleeds into its edges; at 1 it
/// shares the sheet's pixels.
Texture cutTexture(const QImage &sheet, const QRect &area, double scale = 1);

/// The textures that a `TextureAtlas` descriptor names on its sheet, each cut at `scale`.
std::optional<Textures> readAtlas(const QString &descriptorPath, const QImage &sheet, double scale = 1);
