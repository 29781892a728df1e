#pragma once

#include "platform/display/asset/Atlas.h"
#include "platform/display/item/ImageItem.h"

/// Shows the packaged texture of a name, at its own size unless given another.
class Sprite : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString texture READ texture WRITE setTexture NOTIFY textureChanged)
    /// When stretched, this many units along each edge keep their size.
    Q_PROPERTY(int border MEMBER _border)
public:
    explicit Sprite(QQuickItem *parent = nullptr);

    QString texture() const { return _name; }
    void setTexture(const QString &name);

signals:
    void textureChanged();

private:
    QImage image(double pixelsPerUnit) const override;
    void lookUp();

    QString _name;
    Texture _texture;
    int _border = 0;
};
