#pragma once

#include "platform/display/asset/Atlas.h"

#include <QColor>
#include <QHash>

#include <optional>

/// A font whose glyphs are pictures on a sheet, described in the BMFont XML format.
class BitmapFont {
public:
    /// The glyphs keep `scale` pixels for each pixel of the sheet, as `cutTexture` does.
    static std::optional<BitmapFont> read(const QString &descriptorPath, const QImage &sheet, double scale = 1);

    int nativeSize() const { return _nativeSize; }

    /// One line at the native size, its colours multiplied by `tint`, in as many pixels as the glyphs have. Characters
    /// without a glyph are left out.
    Texture draw(const QString &text, int letterSpacing, const QColor &tint) const;

private:
    struct Glyph {
        Texture image;
        QPoint offset;
        int advance = 0;
    };

    QHash<QChar, Glyph> _glyphs;
    int _nativeSize = 0;
    double _scale = 1;
};
