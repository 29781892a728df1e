#include "platform/display/asset/PixelFile.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
qint64 pageSize()
{
    static const qint64 size = sysconf(_SC_PAGESIZE);
    return size;
}

struct Mapping {
    void *start;
    size_t length;
};

void unmap(void *held)
{
    const auto *mapping = static_cast<Mapping *>(held);
    munmap(mapping->start, mapping->length);
    delete mapping;
}
#endif

} // namespace

std::shared_ptr<PixelFile> PixelFile::open([[maybe_unused]] const QString &folder)
{
#ifdef Q_OS_UNIX
    if (!QDir().mkpath(folder)) return nullptr;
    auto file = std::make_shared<PixelFile>();
    file->_file.setFileTemplate(folder + "/pixels-XXXXXX");
    if (!file->_file.open()) return nullptr;
    return file;
#else
    return nullptr;
#endif
}

std::optional<PixelFile::Slot> PixelFile::put([[maybe_unused]] const QImage &pixels)
{
#ifdef Q_OS_UNIX
    if (pixels.isNull()) return std::nullopt;
    // A texture that shares its sheet's pixels has the sheet's lines, which run on beyond it.
    const qsizetype ownLine = (qsizetype(pixels.width()) * pixels.depth() + 31) / 32 * 4;
    const QImage own = pixels.bytesPerLine() == ownLine ? pixels : pixels.copy();
    const qint64 length = own.sizeInBytes();
    // Each picture starts on a page of its own, where a mapping can begin.
    const qint64 offset = _end.fetch_add((length + pageSize() - 1) / pageSize() * pageSize());
    const int handle = _file.handle();
    for (qint64 written = 0; written < length;) {
        const ssize_t step = pwrite(handle, own.constBits() + written, size_t(length - written), offset + written);
        if (step <= 0) return std::nullopt;
        written += step;
    }
    return Slot{offset, own.size(), own.bytesPerLine(), own.format(), own.devicePixelRatio()};
#else
    return std::nullopt;
#endif
}

QImage PixelFile::take([[maybe_unused]] const Slot &slot) const
{
#ifdef Q_OS_UNIX
    const auto length = size_t(slot.bytesPerLine * slot.size.height());
    // Private and writable, so that no one writes to the file, and the image needn't copy its pixels to take a ratio.
    void *start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, _file.handle(), slot.offset);
    if (start == MAP_FAILED) return {};
    QImage pixels(static_cast<uchar *>(start), slot.size.width(), slot.size.height(), slot.bytesPerLine, slot.format,
                  unmap, new Mapping{start, length});
    pixels.setDevicePixelRatio(slot.devicePixelRatio);
    return pixels;
#else
    return {};
#endif
}
