#pragma once

#include "platform/display/Clip.h"
#include "platform/display/item/ImageItem.h"

#include <QPointer>

/// Draws a clip's current frame, at the size of its clipping rectangle, without owning it.
class ClipView : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Clip *source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit ClipView(QQuickItem *parent = nullptr) : ImageItem(parent) {}

    Clip *source() const { return _clip; }
    void setSource(Clip *clip);

signals:
    void sourceChanged();

private:
    QImage image(double pixelsPerUnit) const override;

    QPointer<Clip> _clip;
};
