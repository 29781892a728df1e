#pragma once

#include "platform/clock/Timer.h"
#include "platform/display/asset/DecodeQueue.h"
#include "platform/display/item/ImageItem.h"

/// A picture from a file, decoded off the loop and fitted into the item's box. While it loads, and if it cannot be
/// loaded, its place stays empty.
///
/// It holds the pixels that it is drawn with, as a packaged sheet does: its place in the box in device pixels, once the
/// item has a settled box and a window. When the box grows (a larger window, a screen of more pixels) beyond what it
/// holds, the file is decoded again at the new size, while the old pixels stay in view; when it shrinks, the pixels
/// held stay. A decode settles what it was asked for, also where it gave fewer pixels, so that a picture held smaller
/// by the bounds of a decode is not decoded again for the same box.
class FilePicture : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    /// The pixels that it holds, fewer than the file's where it is drawn smaller.
    Q_PROPERTY(QSize heldPixels READ heldPixels NOTIFY loadedChanged)
    /// The name of a texture whose shape, stretched over the picture, the picture is cut to.
    Q_PROPERTY(QString mask READ mask WRITE setMask)
    /// Whether a picture smaller than the box grows to fit it.
    Q_PROPERTY(bool enlarge MEMBER _enlarge)
    /// The share of the box's free height that lies above the picture.
    Q_PROPERTY(double gravity MEMBER _gravity)
public:
    explicit FilePicture(QQuickItem *parent = nullptr);

    QString path() const { return _path; }
    void setPath(const QString &path);
    bool isLoaded() const { return !_picture.isNull(); }
    QSize heldPixels() const { return _picture.pixels.size(); }
    QString mask() const { return _mask; }
    void setMask(const QString &mask);
    /// Stops the decode on its way, and asks for no other: for a picture that is no longer seen for long.
    void keepWhatIsHeld();
    /// The same for every picture below `root`, those made there later included.
    static void keepWhatIsHeldBelow(QQuickItem &root);

signals:
    void pathChanged();
    void loadedChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    /// On the render thread, from plain images alone.
    QImage image(double pixelsPerUnit) const override;
    QRectF placeOf(const QImage &) const override;

    /// As the render thread finds it; 0 while the item has no box or no window.
    double pixelsPerUnit() const;
    bool isKeeping() const;
    /// Decodes the file, once the box has settled, where nothing is held or on its way, or where the box needs more
    /// pixels than the last decode was asked for.
    void fitToBox();
    void decodeForBox();
    void setPicture(const Texture &picture);
    void findMask();

    QString _path;
    QString _mask;
    bool _enlarge = true;
    double _gravity = 0.5;
    Texture _picture;
    QImage _maskPixels;
    /// The pixels that the last decode was asked for.
    QSize _settled;
    bool _keeping = false;
    Timer _settling;
    DecodeQueue::Request _decoding;
    QMetaObject::Connection _windowResized[2];
};
