#pragma once

#include <QImage>
#include <QQuickItem>

/// An item that shows one image. It works alike with OpenGL and with the software backend, and makes its image only
/// when a frame is really drawn.
class ImageItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    explicit ImageItem(QQuickItem *parent);

    /// The image to show, given how many device pixels one of the item's units covers.
    virtual QImage image(double pixelsPerUnit) const = 0;
    /// Where in the item it goes.
    virtual QRectF placeOf(const QImage &) const { return boundingRect(); }

    /// Asks for `image` again before the next frame.
    void invalidate();

    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
};
