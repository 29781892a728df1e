#include "platform/display/item/FilePicture.h"

#include "common/utils/MathUtil.h"
#include "platform/display/asset/AssetManager.h"

#include <QPainter>
#include <QQuickWindow>

FilePicture::FilePicture(QQuickItem *parent) : ImageItem(parent)
{
    connect(&AssetManager::events(), &AssetSignals::restored, this, [this] {
        if (isLoaded() && _maskPixels.isNull()) findMask();
    });
}

void FilePicture::setPath(const QString &path)
{
    if (path == _path) return;
    _path = path;
    _decoding.cancel();
    _decodingNow = false;
    setPicture({});
    fitToBox();
    emit pathChanged();
}

void FilePicture::setMask(const QString &mask)
{
    if (mask == _mask) return;
    _mask = mask;
    findMask();
}

void FilePicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ImageItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) fitToBox();
}

void FilePicture::itemChange(ItemChange change, const ItemChangeData &data)
{
    ImageItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged) fitToBox();
    if (change != ItemSceneChange) return;
    for (const auto &connection : _windowResized)
        disconnect(connection);
    if (data.window) {
        // The views scale themselves to the window after it has changed, and so change how many pixels a unit covers.
        const auto refit = [this] { QMetaObject::invokeMethod(this, &FilePicture::fitToBox, Qt::QueuedConnection); };
        _windowResized[0] = connect(data.window, &QWindow::widthChanged, this, refit);
        _windowResized[1] = connect(data.window, &QWindow::heightChanged, this, refit);
    }
    fitToBox();
}

QSize FilePicture::boxPixels() const
{
    if (!window() || size().isEmpty()) return {};
    double pixelsPerUnit = mapRectToScene({0, 0, 1, 1}).width();
    // Caught at the start of an ancestor's zoom, it draws as at rest.
    if (pixelsPerUnit <= 0) pixelsPerUnit = 1;
    const QSizeF box = size() * pixelsPerUnit * window()->effectiveDevicePixelRatio();
    return {int(std::ceil(box.width())), int(std::ceil(box.height()))};
}

void FilePicture::fitToBox()
{
    const QSize box = boxPixels();
    if (_path.isEmpty() || _decodingNow || box.isEmpty()) return;
    if (isLoaded()) {
        // What it would hold if it were decoded now; never more than the file's own pixels.
        const QSize needed = _picture.units.scaled(box, Qt::KeepAspectRatio).boundedTo(_picture.units);
        if (needed.width() <= heldPixels().width() && needed.height() <= heldPixels().height()) return;
    }
    _decodingNow = true;
    _decoding.start([path = _path, box] { return readFitted(path, box); },
                    [this](const Texture &picture) {
                        _decodingNow = false;
                        // A file that could not be read again leaves what was shown.
                        if (!picture.isNull() || !isLoaded()) setPicture(picture);
                        if (!picture.isNull()) fitToBox();
                    });
}

void FilePicture::setPicture(const Texture &picture)
{
    const bool wasLoaded = isLoaded();
    _picture = picture;
    if (isLoaded() && !wasLoaded) findMask();
    invalidate();
    emit loadedChanged();
}

void FilePicture::findMask()
{
    // A lookup may start decoding the mask's sheet again, which only the loop may do; `restored` brings it here again.
    _maskPixels = _mask.isEmpty() || !isLoaded() ? QImage() : AssetManager::texture(_mask).pixels;
    invalidate();
}

QImage FilePicture::image(double pixelsPerUnit) const
{
    if (!isLoaded()) return {};
    const QSize pixels = (placeOf(_picture.pixels).size() * pixelsPerUnit).toSize();
    QImage fitted = _picture.pixels.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (fitted.isNull() || _maskPixels.isNull()) return fitted;

    fitted.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(fitted.rect(), _maskPixels);
    return fitted;
}

QRectF FilePicture::placeOf(const QImage &) const
{
    const QSize units = _picture.units;
    const double fit = MathUtil::computeMaxConstrainScale(units.width(), units.height(), width(), height());
    const QSizeF shown = QSizeF(units) * (_enlarge ? fit : std::min(fit, 1.0));
    return {QPointF((width() - shown.width()) / 2, (height() - shown.height()) * _gravity), shown};
}
