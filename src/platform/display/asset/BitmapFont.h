#pragma once

#include <QColor>
#include <QHash>
#include <QImage>

#include <optional>

/// A font whose glyphs are pictures on a sheet, described in the BMFont XML format.
class BitmapFont {
public:
    static std::optional<BitmapFont> read(const QString &descriptorPath, const QImage &sheet);

    int nativeSize() const { return _nativeSize; }

    /// One line at the native size, its colours multiplied by `tint`. Characters without a glyph are left out.
    QImage draw(const QString &text, int letterSpacing, const QColor &tint) const;

private:
    struct Glyph {
        QImage image;
        QPoint offset;
        int advance = 0;
    };

    QHash<QChar, Glyph> _glyphs;
    int _nativeSize = 0;
};
