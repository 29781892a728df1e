#pragma once

#include "platform/display/item/ImageItem.h"

#include <QColor>

/// One line in the bitmap font, centred in the item's box and shrunk to fit it.
class BitmapText : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
    /// A share of the font's native size.
    Q_PROPERTY(double fontScale MEMBER _fontScale NOTIFY changed)
    Q_PROPERTY(int letterSpacing MEMBER _letterSpacing NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
public:
    explicit BitmapText(QQuickItem *parent = nullptr);

signals:
    void changed();

private:
    QImage image(double pixelsPerUnit) const override;
    QRectF placeOf(const QImage &line) const override;

    QString _text;
    double _fontScale = 1;
    int _letterSpacing = 0;
    QColor _color = Qt::white;
};
