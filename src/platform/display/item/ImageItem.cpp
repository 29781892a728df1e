/*
 * Turns the image that a subclass makes into a scene graph node. Changes of size or visibility
 * only ask for an update through `invalidate`; when Qt Quick next syncs the item,
 * `updatePaintNode` calls `image` and `placeOf` and fills the node.
 */
#include "platform/display/item/ImageItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

ImageItem::ImageItem(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick never calls `updatePaintNode`.
    setFlag(ItemHasContents);
}

void ImageItem::invalidate()
{
    // A hidden item asks for nothing; `itemChange` makes up for it when the item is shown again.
    if (isVisible()) update();
}

void ImageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) invalidate();
}

void ImageItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) invalidate();
}

QSGNode *ImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // An item scaled by 1.5 in a window of ratio 2 has 3 device pixels to a unit.
    const double pixelsPerUnit = mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio();
    const QImage shown = isVisible() && !size().isEmpty() ? image(pixelsPerUnit) : QImage();
    if (shown.isNull()) {
        delete oldNode;
        return nullptr;
    }

    auto *node = oldNode ? static_cast<QSGImageNode *>(oldNode) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(shown));
    // The node then deletes its texture when the next one replaces it, or when it goes itself.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(shown.rect());
    node->setRect(placeOf(shown));
    return node;
}
