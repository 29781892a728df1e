#include "platform/display/item/TextureClip.h"

#include "platform/display/asset/AssetManager.h"

#include <QQmlInfo>

void TextureClip::setPrefix(const QString &prefix)
{
    if (prefix == _prefix) return;
    _prefix = prefix;
    _frames = AssetManager::textures(prefix);
    if (_frames.isEmpty()) qmlWarning(this) << "no texture begins with " << prefix;
    const QSize first = _frames.value(0).units;
    setImplicitSize(first.width(), first.height());
    invalidate();
    emit prefixChanged();
}

void TextureClip::setFrame(int frame)
{
    if (std::exchange(_frame, frame) == frame) return;
    invalidate();
    emit frameChanged();
}
