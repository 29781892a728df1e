#pragma once

#include <QImage>
#include <QTemporaryFile>

#include <atomic>
#include <memory>
#include <optional>

/// A scratch file that holds the pixels of pictures that nothing shows, so that they need neither memory nor a new
/// decoding: the system can drop its pages and read them back. It has no name, where the system allows, and is gone
/// with the program.
class PixelFile {
public:
    /// Where a picture's pixels lie in the file.
    struct Slot {
        qint64 offset = 0;
        QSize size;
        qsizetype bytesPerLine = 0;
        QImage::Format format = QImage::Format_Invalid;
        double devicePixelRatio = 1;
    };

    /// Null where the folder takes no file or the system has no file mappings.
    static std::shared_ptr<PixelFile> open(const QString &folder);

    /// May be called from any thread. Nothing if the disk takes no more.
    std::optional<Slot> put(const QImage &pixels);
    /// The pixels, mapped from the file, or null if that fails. They stay valid when the file is gone.
    QImage take(const Slot &slot) const;

private:
    QTemporaryFile _file;
    std::atomic<qint64> _end = 0;
};
