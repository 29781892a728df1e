/*
 * Invalidates its image whenever the clip changes frame, and takes the clip's size as its implicit
 * size.
 */
#include "platform/display/item/ClipView.h"

void ClipView::setSource(Clip *clip)
{
    if (clip == _clip) return;
    // Without this, the former clip's frames would go on invalidating this view.
    if (_clip) _clip->disconnect(this);
    _clip = clip;
    if (clip) {
        connect(clip, &Clip::frameChanged, this, &ClipView::invalidate);
        const QSize size = clip->animation().size();
        setImplicitSize(size.width(), size.height());
    }
    invalidate();
    emit sourceChanged();
}

QImage ClipView::image(double pixelsPerUnit) const
{
    return _clip ? _clip->animation().draw(_clip->currentFrame(), pixelsPerUnit) : QImage();
}
