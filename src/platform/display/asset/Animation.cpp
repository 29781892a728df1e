#include "platform/display/asset/Animation.h"

#include "platform/zip/ZipReader.h"

#include <QFileInfo>

#include <rlottie.h>

#ifdef __GLIBC__
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>

// rlottie fills the shapes of a drawing on threads of its own, one for each processor that the standard library counts,
// and each thread keeps for good buffers as large as the largest shape that it has filled. With 15 of them, they held
// a megabyte more at the 100th quiz than at the 10th, and were still growing. Our clips' shapes are few and small, and
// two threads fill them as quickly. The standard library asks glibc for that count through this call; glibc and Qt
// count processors through calls of their own, which this leaves alone.
extern "C" int get_nprocs() noexcept
{
    constexpr long RASTER_THREADS = 2;
    return int(std::clamp(sysconf(_SC_NPROCESSORS_ONLN), 1L, RASTER_THREADS));
}
#endif

std::shared_ptr<Animation> Animation::read(const QString &bundlePath)
{
    const auto bundle = ZipReader::open(bundlePath);
    const auto json = bundle ? bundle->read(QFileInfo(bundlePath).baseName() + ".json") : std::nullopt;
    if (!json) return nullptr;

    // Not cached by the player, so that releasing the clips really frees the drawings.
    auto lottie = rlottie::Animation::loadFromData(json->toStdString(), {}, {}, false);
    if (!lottie) return nullptr;
    auto animation = std::make_shared<Animation>(std::move(lottie));
    return animation->frameCount() > 0 && !animation->size().isEmpty() ? animation : nullptr;
}

Animation::Animation(std::unique_ptr<rlottie::Animation> lottie) : _lottie(std::move(lottie)) {}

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
    _lottie->renderSync(frame - 1, surface, false);
    return image;
}
