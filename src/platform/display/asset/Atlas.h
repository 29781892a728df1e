#pragma once

#include <QImage>
#include <QMap>

#include <optional>

using Textures = QMap<QString, QImage>;

/// Decodes a picture into a format that is drawn without further conversion; null if it cannot be read.
QImage readSheet(const QString &path);

/// The part `area` of a sheet, sharing its pixels; null if it does not lie within the sheet.
QImage cutTexture(const QImage &sheet, const QRect &area);

/// The textures that a `TextureAtlas` descriptor names on its sheet.
std::optional<Textures> readAtlas(const QString &descriptorPath, const QImage &sheet);
