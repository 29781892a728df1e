#pragma once

#include "platform/clock/BackgroundTask.h"
#include "platform/display/item/ImageItem.h"

/// A picture from a file, decoded off the loop and fitted into the item's box. While it loads, and if it cannot be
/// loaded, its place stays empty.
class FilePicture : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    /// The name of a texture whose shape, stretched over the picture, the picture is cut to.
    Q_PROPERTY(QString mask MEMBER _mask)
    /// Whether a picture smaller than the box grows to fit it.
    Q_PROPERTY(bool enlarge MEMBER _enlarge)
    /// The share of the box's free height that lies above the picture.
    Q_PROPERTY(double gravity MEMBER _gravity)
public:
    explicit FilePicture(QQuickItem *parent = nullptr) : ImageItem(parent) {}

    QString path() const { return _path; }
    void setPath(const QString &path);
    bool isLoaded() const { return !_picture.isNull(); }

signals:
    void pathChanged();
    void loadedChanged();

private:
    QImage image(double pixelsPerUnit) const override;
    QRectF placeOf(const QImage &) const override;
    void setPicture(const QImage &picture);

    QString _path;
    QString _mask;
    bool _enlarge = true;
    double _gravity = 0.5;
    QImage _picture;
    BackgroundTask _decoding;
};
