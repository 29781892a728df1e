/*
 * Finds a texture by name and draws it whole or, with a border, in nine patches. `lookUp` stores
 * the texture, takes the implicit size from it and asks for a repaint; `image` reads what is
 * stored when the frame is made. A name whose texture is null stays set, so that the `restored`
 * signal can look it up again.
 */
#include "platform/display/item/Sprite.h"

#include "platform/display/asset/AssetManager.h"

#include <QPainter>
#include <QQmlInfo>

#include <array>
#include <cmath>

namespace {

/// The texture stretched to `size` units, at its own pixels for each unit, keeping `border` units along each edge.
QImage stretchBetweenBorders(const Texture &texture, QSizeF size, int border)
{
    // The four cuts that part a length into three: 30 pixels with an edge of 8 give 0, 8, 22 and
    // 30, so the middle is 14 long.
    const auto cuts = [](int length, double edge) {
        const int kept = int(std::lround(edge));
        return std::array{0, kept, length - kept, length};
    };
    const auto patch = [&](QSize whole, double edge, int column, int row) {
        const auto x = cuts(whole.width(), edge);
        const auto y = cuts(whole.height(), edge);
        return QRect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
    };
    // The width's ratio serves both axes. A texture 64 pixels and 32 units wide has 2 pixels to a
    // unit, so a size of 100 by 40 units becomes 200 by 80 pixels, and a border of 8 units 16
    // pixels.
    const double pixelsPerUnit = double(texture.pixels.width()) / texture.units.width();
    const QSize pixels = (size * pixelsPerUnit).toSize();
    const double edge = border * pixelsPerUnit;

    QImage stretched(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised, and the painter blends over what is there.
    stretched.fill(Qt::transparent);
    QPainter painter(&stretched);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Corners keep their size, the sides stretch along one axis and the middle along both.
            painter.drawImage(patch(pixels, edge, column, row), texture.pixels,
                              patch(texture.pixels.size(), edge, column, row));
        }
    }
    return stretched;
}

} // namespace

Sprite::Sprite(QQuickItem *parent) : ImageItem(parent)
{
    // A picture that was let go comes back a moment after it is asked for.
    connect(&AssetManager::events(), &AssetSignals::restored, this, [this] {
        if (_texture.isNull() && !_name.isEmpty()) lookUp();
    });
}

void Sprite::setTexture(const QString &name)
{
    if (name == _name) return;
    _name = name;
    lookUp();
    emit textureChanged();
}

void Sprite::lookUp()
{
    _texture = AssetManager::texture(_name);
    if (_texture.isNull() && !_name.isEmpty()) {
        if (const QString why = AssetManager::whyMissing(_name); !why.isEmpty()) qmlWarning(this) << why;
    }
    setImplicitSize(_texture.units.width(), _texture.units.height());
    invalidate();
}

QImage Sprite::image(double) const
{
    // Without a border the texture keeps its own pixels, and the node stretches them over the
    // item.
    if (_border == 0 || _texture.isNull()) return _texture.pixels;
    return stretchBetweenBorders(_texture, size(), _border);
}
