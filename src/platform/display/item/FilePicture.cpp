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
    _settled = {};
    setPicture({});
    fitToBox();
    emit pathChanged();
}

namespace {

/// Marks an item below which pictures keep what they hold.
constexpr char KEEPING[] = "picturesKeepWhatTheyHold";

void keepPicturesAsTheyAre(QQuickItem &item)
{
    if (auto *picture = qobject_cast<FilePicture *>(&item)) picture->keepWhatIsHeld();
    for (QQuickItem *child : item.childItems())
        keepPicturesAsTheyAre(*child);
}

} // namespace

void FilePicture::keepWhatIsHeld()
{
    _keeping = true;
    _settling.stop();
    _decoding.cancel();
}

void FilePicture::keepWhatIsHeldBelow(QQuickItem &root)
{
    root.setProperty(KEEPING, true);
    keepPicturesAsTheyAre(root);
}

bool FilePicture::isKeeping() const
{
    if (_keeping) return true;
    for (const QQuickItem *item = parentItem(); item; item = item->parentItem())
        if (item->property(KEEPING).toBool()) return true;
    return false;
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
        // The views scale themselves to the window, and so change how many pixels a unit covers.
        _windowResized[0] = connect(data.window, &QWindow::widthChanged, this, &FilePicture::fitToBox);
        _windowResized[1] = connect(data.window, &QWindow::heightChanged, this, &FilePicture::fitToBox);
    }
    fitToBox();
}

namespace {

/// The size in units at which a picture of `units` is shown in a box of `box`.
QSizeF shownIn(const QSize &units, const QSizeF &box, bool enlarge)
{
    const double fit = MathUtil::computeMaxConstrainScale(units.width(), units.height(), box.width(), box.height());
    return QSizeF(units) * (enlarge ? fit : std::min(fit, 1.0));
}

} // namespace

double FilePicture::pixelsPerUnit() const
{
    if (!window() || size().isEmpty()) return 0;
    // Caught at the start of an ancestor's zoom, it decodes as at rest.
    const double scene = mapRectToScene({0, 0, 1, 1}).width();
    return (scene > 0 ? scene : 1) * window()->effectiveDevicePixelRatio();
}

void FilePicture::fitToBox()
{
    // A box is laid out in steps: its path and its size may change one after the other at the same moment.
    if (!_settling.isActive()) _settling.start(0ms, [this] { decodeForBox(); });
}

void FilePicture::decodeForBox()
{
    const double pixelsPerUnit = this->pixelsPerUnit();
    if (_path.isEmpty() || isKeeping() || _decoding.isPending() || pixelsPerUnit <= 0) return;
    // As `image` will draw it, so that it is not scaled again on the way.
    const auto pixelsFor = [box = size(), enlarge = _enlarge, pixelsPerUnit](QSize units) {
        return (shownIn(units, box, enlarge) * pixelsPerUnit).toSize().boundedTo(units);
    };
    if (isLoaded()) {
        const QSize needed = pixelsFor(_picture.units);
        if (needed.width() <= _settled.width() && needed.height() <= _settled.height()) return;
    }
    _decoding = DecodeQueue::decode(
        _path, pixelsFor,
        [pixelsFor](const EncodedPicture &picture, const DecodePlan &plan, const std::atomic<bool> &cancelled) {
            return decodePicture(picture, plan, &cancelled, pixelsFor);
        },
        [this, pixelsFor](const Texture &picture) {
            // A file that could not be read again leaves what was shown.
            if (!picture.isNull() || !isLoaded()) setPicture(picture);
            if (picture.isNull()) return;
            _settled = pixelsFor(picture.units);
            decodeForBox();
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
    const QSizeF shown = shownIn(_picture.units, size(), _enlarge);
    return {QPointF((width() - shown.width()) / 2, (height() - shown.height()) * _gravity), shown};
}
