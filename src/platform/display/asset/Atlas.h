#pragma once

#include "platform/display/asset/PictureFile.h"

#include <QMap>

#include <optional>

using Textures = QMap<QString, Texture>;

/// Decodes a picture whole, on the spot and outside the queue of decodes, into a format that is drawn without further
/// conversion; null if it cannot be read or its decode is refused.
QImage readSheet(const QString &path);

/// A picture as `readSheet` decodes it, but shrunk to the pixels that `pixelsFor(its units)` gives, of any shape;
/// never enlarged, and shrunk further where the decode would hold more than `DECODING_BYTES`.
Texture readFitted(const QString &path, const Fit &pixelsFor);
/// Shrunk to fit within `largest` pixels, keeping its shape; whole if `largest` is not valid.
Texture readFitted(const QString &path, const QSize &largest);

/// The part `area` of a sheet, in units, with `scale` pixels for each unit; null if it does not lie within the sheet.
/// Below a scale of 1 each part is shrunk on its own, so that no neighbour on the sheet bleeds into its edges; at 1 it
/// shares the sheet's pixels.
Texture cutTexture(const QImage &sheet, const QRect &area, double scale = 1);

/// The textures that a `TextureAtlas` descriptor names on its sheet, each cut at `scale`.
std::optional<Textures> readAtlas(const QString &descriptorPath, const QImage &sheet, double scale = 1);
