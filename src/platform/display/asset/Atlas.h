#pragma once

#include <QImage>
#include <QMap>

#include <optional>

using Textures = QMap<QString, QImage>;

/// Decodes a picture into a format that is drawn without further conversion; null if it cannot be read.
/// A `scale` below 1 keeps only that many pixels for each unit, and is the image's device pixel ratio.
QImage readSheet(const QString &path, double scale = 1);

/// The part `area` of a sheet, in units, sharing its pixels; null if it does not lie within the sheet.
QImage cutTexture(const QImage &sheet, const QRect &area);

/// The textures that a `TextureAtlas` descriptor names on its sheet.
std::optional<Textures> readAtlas(const QString &descriptorPath, const QImage &sheet);
