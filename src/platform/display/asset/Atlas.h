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

/// Decodes a picture into a format that is drawn without further conversion; null if it cannot be read.
QImage readSheet(const QString &path);

/// The part `area` of a sheet, in units, with `scale` pixels for each unit; null if it does not lie within the sheet.
/// Below a scale of 1 each part is shrunk on its own, so that no neighbour on the sheet bleeds into its edges; at 1 it
/// shares the sheet's pixels.
Texture cutTexture(const QImage &sheet, const QRect &area, double scale = 1);

/// The textures that a `TextureAtlas` descriptor names on its sheet, each cut at `scale`.
std::optional<Textures> readAtlas(const QString &descriptorPath, const QImage &sheet, double scale = 1);
