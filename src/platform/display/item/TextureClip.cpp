/*
 * Keeps the textures of a prefix in `_frames` and shows the one at `_frame`. A new prefix looks
 * the list up again, while a new frame only asks for a repaint.
 */
#include "platform/display/item/TextureClip.h"

#include "platform/display/asset/AssetManager.h"

#include <QQmlInfo>

TextureClip::TextureClip(QQuickItem *parent) : ImageItem(parent)
{
    connect(&AssetManager::events(), &AssetSignals::restored, this, [this] {
        // A single null frame is enough to have the whole list looked up again.
        if (std::ranges::any_of(_frames, &Texture::isNull)) lookUp();
    });
}

void TextureClip::setPrefix(const QString &prefix)
{
    if (prefix == _prefix) return;
    _prefix = prefix;
    lookUp();
    emit prefixChanged();
}

void TextureClip::lookUp()
{
    _frames = AssetManager::textures(_prefix);
    if (_frames.isEmpty()) qmlWarning(this) << "no texture begins with " << _prefix;
    // The first frame alone sets the implicit size, whichever is shown.
    const QSize first = _frames.value(0).units;
    setImplicitSize(first.width(), first.height());
    invalidate();
}

void TextureClip::setFrame(int frame)
{
    if (std::exchange(_frame, frame) == frame) return;
    invalidate();
    emit frameChanged();
}
