#include "platform/display/item/Sprite.h"

#include "platform/display/asset/AssetManager.h"

#include <QPainter>
#include <QQmlInfo>

#include <array>

namespace {

QImage stretchBetweenBorders(const QImage &texture, QSize size, int border)
{
    const auto cuts = [border](int length) { return std::array{0, border, length - border, length}; };
    const auto patch = [&](QSize whole, int column, int row) {
        const auto x = cuts(whole.width());
        const auto y = cuts(whole.height());
        return QRect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
    };

    QImage stretched(size, QImage::Format_ARGB32_Premultiplied);
    stretched.fill(Qt::transparent);
    QPainter painter(&stretched);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawImage(patch(size, column, row), texture, patch(texture.size(), column, row));
    }
    return stretched;
}

} // namespace

void Sprite::setTexture(const QString &name)
{
    if (name == _name) return;
    _name = name;
    _texture = AssetManager::texture(name);
    if (_texture.isNull() && !name.isEmpty()) qmlWarning(this) << "no texture is named " << name;
    const QSize units = _texture.deviceIndependentSize().toSize();
    setImplicitSize(units.width(), units.height());
    invalidate();
    emit textureChanged();
}

QImage Sprite::image(double) const
{
    if (_border == 0 || _texture.isNull()) return _texture;
    return stretchBetweenBorders(_texture, size().toSize(), _border);
}
