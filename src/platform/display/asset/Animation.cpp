/*
 * Turns a zipped Lottie file into still pictures by way of rlottie. `read` unpacks and checks the
 * file, and `draw` then renders whichever frame is asked for into an image of its own.
 */
#include "platform/display/asset/Animation.h"

#include "platform/zip/ZipReader.h"

#include <QFileInfo>

#include <rlottie.h>

std::shared_ptr<Animation> Animation::read(const QString &bundlePath)
{
    const auto bundle = ZipReader::open(bundlePath);
    const auto json = bundle ? bundle->read(QFileInfo(bundlePath).baseName() + ".json") : std::nullopt;
    if (!json) return nullptr;

    // Not cached by the player, so that releasing the clips really frees the drawings.
    auto lottie = rlottie::Animation::loadFromData(json->toStdString(), {}, {}, false);
    if (!lottie) return nullptr;
    auto animation = std::make_shared<Animation>(std::move(lottie));
    // A file that parses but has no frames or no area counts as unreadable too.
    return animation->frameCount() > 0 && !animation->size().isEmpty() ? animation : nullptr;
}

Animation::Animation(std::unique_ptr<rlottie::Animation> lottie) : _lottie(std::move(lottie)) {}

// Defined here, where rlottie's class is complete: the header only declares it, and the
// `unique_ptr` has to delete it.
Animation::~Animation() = default;

QSize Animation::size() const
{
    size_t width = 0;
    size_t height = 0;
    _lottie->size(width, height);
    return {int(width), int(height)};
}

int Animation::frameCount() const
{
    return int(_lottie->totalFrame());
}

double Animation::frameRate() const
{
    return _lottie->frameRate();
}

QImage Animation::draw(int frame, double scale) const
{
    QImage image(size() * scale, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    const rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()), image.width(), image.height(),
                                   image.bytesPerLine());
    // rlottie counts from 0, so frame 1 is its frame 0. The last argument stretches the drawing
    // over the whole image instead of keeping its shape.
    _lottie->renderSync(frame - 1, surface, false);
    return image;
}
