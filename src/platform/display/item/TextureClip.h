#pragma once

#include "platform/display/asset/Atlas.h"
#include "platform/display/item/ImageItem.h"

/// Shows one of the textures whose names begin with a prefix, or nothing for a frame that they lack.
class TextureClip : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY prefixChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY prefixChanged)
    /// In name order, counted from 0.
    Q_PROPERTY(int frame READ frame WRITE setFrame NOTIFY frameChanged)
public:
    explicit TextureClip(QQuickItem *parent = nullptr);

    QString prefix() const { return _prefix; }
    void setPrefix(const QString &prefix);
    int frameCount() const { return int(_frames.size()); }
    int frame() const { return _frame; }
    void setFrame(int frame);

signals:
    void prefixChanged();
    void frameChanged();

private:
    QImage image(double) const override { return _frames.value(_frame).pixels; }
    void lookUp();

    QString _prefix;
    QList<Texture> _frames;
    int _frame = 0;
};
