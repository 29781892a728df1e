#include "platform/display/item/FilePicture.h"

#include "common/utils/MathUtil.h"
#include "platform/display/asset/AssetManager.h"

#include <QPainter>

void FilePicture::setPath(const QString &path)
{
    if (path == _path) return;
    _path = path;
    _decoding.cancel();
    setPicture({});
    if (!path.isEmpty())
        _decoding.start([path] { return readSheet(path); }, [this](const QImage &picture) { setPicture(picture); });
    emit pathChanged();
}

void FilePicture::setPicture(const QImage &picture)
{
    _picture = picture;
    invalidate();
    emit loadedChanged();
}

QImage FilePicture::image(double pixelsPerUnit) const
{
    if (!isLoaded()) return {};
    const QSize pixels = (placeOf(_picture).size() * pixelsPerUnit).toSize();
    QImage fitted = _picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage mask = AssetManager::texture(_mask).pixels;
    if (fitted.isNull() || mask.isNull()) return fitted;

    fitted.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(fitted.rect(), mask);
    return fitted;
}

QRectF FilePicture::placeOf(const QImage &) const
{
    const double fit = MathUtil::computeMaxConstrainScale(_picture.width(), _picture.height(), width(), height());
    const QSizeF shown = QSizeF(_picture.size()) * (_enlarge ? fit : std::min(fit, 1.0));
    return {QPointF((width() - shown.width()) / 2, (height() - shown.height()) * _gravity), shown};
}
