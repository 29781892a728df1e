#include "platform/display/asset/PictureFile.h"

#include "platform/display/asset/Jpeg.h"
#include "platform/memory/Heap.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MIB = 1 << 20;
/// A read reports after each piece of this size, so that a read slower than this in a second counts as hanging.
constexpr qint64 READ_PIECE = 64 << 10;

int bitsOf(QImage::Format format)
{
    return QImage::toPixelFormat(format).bitsPerPixel();
}

qint64 bytesOf(const QSize &size, QImage::Format format)
{
    const qint64 bitsPerLine = qint64(size.width()) * bitsOf(format);
    return (bitsPerLine + 31) / 32 * 4 * size.height();
}

bool turnsAside(QImageIOHandler::Transformations turn)
{
    return turn.testFlag(QImageIOHandler::TransformationRotate90);
}

QSize asSeen(const QSize &stored, QImageIOHandler::Transformations turn)
{
    return turnsAside(turn) ? stored.transposed() : stored;
}

/// The format in which the smooth scaler takes an image as it is. An image of any other it converts first, into a copy
/// of the whole: this one is reached in place from the formats of as many bits to a pixel.
QImage::Format scalingFormat(QImage::Format format, bool hasAlpha)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied: return format;
    case QImage::Format_RGBA64: return QImage::Format_RGBA64_Premultiplied;
    default: return hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    }
}

/// What a reader that decodes whole holds for a picture of `size` in `format`, shown at `shown`: the decoded image
/// with the one it is converted into for scaling, unless that is done in place; either with its shrunk copy; the copy
/// with its conversion, where that is not done in place.
qint64 bytesHeldDecodingWhole(const QSize &size, QImage::Format format, const QSize &shown)
{
    const qint64 whole = bytesOf(size, format);
    if (shown == size) return whole + (bitsOf(format) == 32 ? 0 : bytesOf(size, QImage::Format_RGB32));
    const QImage::Format scaling = scalingFormat(format, true);
    const qint64 scaled = bitsOf(scaling) == bitsOf(format) ? whole : bytesOf(size, scaling);
    const qint64 copy = bytesOf(shown, scaling);
    const qint64 converted = bitsOf(scaling) == 32 ? 0 : bytesOf(shown, QImage::Format_RGB32);
    return std::max({scaled == whole ? whole : whole + scaled, scaled + copy, copy + converted});
}

/// The pixels asked for a picture of `units`, or all of them where more, or nothing valid, are asked.
QSize notEnlarged(const QSize &asked, const QSize &units)
{
    if (!asked.isValid() || asked.width() > units.width() || asked.height() > units.height()) return units;
    return asked.expandedTo({1, 1});
}

/// The plan of `shown`, or of the largest of it made smaller in its shape, that `planFor` does not refuse and that
/// keeps within `DECODING_BYTES`; a refused plan where not even one pixel fits.
DecodePlan largestWithinBudget(const QSize &shown, const std::function<DecodePlan(QSize)> &planFor)
{
    const auto fits = [](const DecodePlan &plan) { return !plan.refused() && plan.bytes <= DECODING_BYTES; };
    if (DecodePlan plan = planFor(shown); fits(plan)) return plan;
    const auto scaled = [&](double share) { return (QSizeF(shown) * share).toSize().expandedTo({1, 1}); };
    double fitting = 0, passing = 1;
    for (int step = 0; step < 24; ++step) {
        const double middle = (fitting + passing) / 2;
        (fits(planFor(scaled(middle))) ? fitting : passing) = middle;
    }
    const DecodePlan plan = planFor(scaled(fitting));
    return fits(plan) ? plan : DecodePlan();
}

DecodePlan planReaderDecode(const EncodedPicture &picture, const QSize &asked)
{
    // A reader that cannot tell before decoding allocates for itself, within the limit, and takes the whole share of
    // one decode.
    if (!picture.stored.isValid() || picture.decodedFormat == QImage::Format_Invalid)
        return {QSize(), DECODING_BYTES, LARGEST_DECODED_BYTES};
    const qint64 decoded = bytesOf(picture.stored, picture.decodedFormat);
    if (qint64(picture.stored.width()) * picture.stored.height() > LARGEST_SHEET_PIXELS) return {};
    if (decoded > LARGEST_DECODED_BYTES) return {};
    return largestWithinBudget(notEnlarged(asked, picture.units()), [&](QSize shown) {
        const qint64 turned = picture.turn == QImageIOHandler::TransformationNone
                                  ? 0
                                  : bytesOf(shown, QImage::Format_ARGB32_Premultiplied);
        const qint64 held = bytesHeldDecodingWhole(picture.stored, picture.decodedFormat, asSeen(shown, picture.turn));
        return DecodePlan{shown, picture.bytes.size() + held + turned, decoded};
    });
}

DecodePlan planJpegDecode(const EncodedPicture &picture, const QSize &asked)
{
    if (!Jpeg::isWorthDecoding(picture.jpeg, picture.stored, picture.bytes.size())) return {};
    return largestWithinBudget(notEnlarged(asked, picture.units()), [&](QSize shown) {
        const QSize stored = asSeen(shown, picture.turn);
        const Jpeg::Decoding decoding = Jpeg::decodingFor(picture.jpeg, picture.stored, stored);
        if (decoding.decoderBytes > LARGEST_DECODED_BYTES) return DecodePlan();
        // The decoded lines, in the format that they are drawn in, their shrunk copy and the copy turned.
        const qint64 copy = decoding.decoded == stored ? 0 : bytesOf(shown, QImage::Format_RGB32);
        const qint64 turned =
            picture.turn == QImageIOHandler::TransformationNone ? 0 : bytesOf(shown, QImage::Format_RGB32);
        return DecodePlan{shown, picture.bytes.size() + decoding.decoderBytes + copy + turned, decoding.decoderBytes,
                          decoding.eighths};
    });
}

/// The limit is one figure for the whole process, and a reader that allocates for itself is held by it.
void limitReaders()
{
    [[maybe_unused]] static const bool limited = [] {
        QImageReader::setAllocationLimit(int(LARGEST_DECODED_BYTES / MIB));
        return true;
    }();
}

/// A picture's bytes as a reader takes them, which fail it once the decode is cancelled.
class CancellableBuffer : public QBuffer {
public:
    CancellableBuffer(const QByteArray &bytes, const std::atomic<bool> *cancelled) : _cancelled(cancelled)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        if (_cancelled && *_cancelled) return -1;
        return QBuffer::readData(data, size);
    }

private:
    const std::atomic<bool> *_cancelled;
};

/// Shrinks a decoded picture to `shown`, turns it as it is seen, then converts it into a format that is drawn as it
/// is.
void finish(QImage &picture, const QSize &stored, QImageIOHandler::Transformations turn)
{
    if (picture.size() != stored) {
        picture.convertTo(scalingFormat(picture.format(), picture.hasAlphaChannel()));
        picture = picture.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (turn != QImageIOHandler::TransformationNone) {
        picture = picture.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                                   turn.testFlag(QImageIOHandler::TransformationFlip));
        if (turnsAside(turn)) picture = picture.transformed(QTransform().rotate(90));
    }
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

Texture decodeWithReader(const EncodedPicture &picture, const DecodePlan &plan, const std::atomic<bool> *cancelled,
                         const Fit &fit)
{
    limitReaders();
    CancellableBuffer buffer(picture.bytes, cancelled);
    QImageReader reader(&buffer, picture.format);
    // The turn is the game's to make, from the one reading of the header that decided the size.
    reader.setAutoTransform(false);
    const bool known = picture.stored.isValid() && picture.decodedFormat != QImage::Format_Invalid;
    QImage decoded;
    if (known) {
        // The reader decodes into the image that it is handed, if the size and the format fit, and then applies no
        // limit of its own: the plan stands for it.
        decoded = QImage(picture.stored, picture.decodedFormat);
        Heap::prepareToFill(decoded.bits(), size_t(decoded.sizeInBytes()));
    }
    if (!reader.read(&decoded) || (known && decoded.size() != picture.stored)) return {};
    if (qint64(decoded.width()) * decoded.height() > LARGEST_SHEET_PIXELS) return {};
    if (cancelled && *cancelled) return {};
    const QSize units = asSeen(decoded.size(), picture.turn);
    const QSize shown = known ? plan.pixels : notEnlarged(fit ? fit(units) : QSize(), units);
    finish(decoded, asSeen(shown, picture.turn), picture.turn);
    return {decoded, units};
}

} // namespace

QSize EncodedPicture::units() const
{
    return asSeen(stored, turn);
}

namespace {

/// Opens a regular file for reading. Its kind is looked at once it is open, without waiting, since opening a pipe that
/// no one writes to waits for a writer, and a device may wait for ever; looked at before, the name could be another
/// file by the time it is opened.
bool openRegular(QFile &file)
{
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return false;
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) ||
        fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
}

} // namespace

EncodedPicture readPicture(const QString &path, std::atomic<qint64> *progress)
{
    QFile file(path);
    if (!openRegular(file)) return {};
    const qint64 size = file.size();
    if (size <= 0 || size > LARGEST_PICTURE_FILE) return {};

    EncodedPicture picture;
    picture.path = path;
    // Of exactly its size: a resize would leave room to grow, up to twice as much.
    picture.bytes = QByteArray(size, Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const qint64 read = file.read(picture.bytes.data() + done, std::min(READ_PIECE, size - done));
        if (read <= 0) return {};
        done += read;
        if (progress) *progress += read;
    }
    // A file that grew meanwhile is not the one whose size was taken.
    char more = 0;
    if (file.read(&more, 1) != 0) return {};

    if (Jpeg::isJpeg(picture.bytes)) {
        const auto header = Jpeg::readHeader(picture.bytes);
        if (!header) return {};
        picture.jpegFile = true;
        picture.stored = header->size;
        picture.turn = header->turn;
        picture.jpeg = header->layout;
        return picture;
    }
    // The reader that the name's suffix gives is asked first, as for a reader of the file itself, so that not every
    // reader is loaded to ask whether the bytes are its own; the bytes decide where it is wrong.
    CancellableBuffer buffer(picture.bytes, nullptr);
    picture.format = QFileInfo(path).suffix().toLatin1();
    if (!QImageReader(&buffer, picture.format).canRead()) picture.format = {};
    buffer.seek(0);
    QImageReader reader(&buffer, picture.format);
    reader.setAutoTransform(false);
    if (!reader.canRead()) return {};
    picture.stored = reader.size();
    picture.decodedFormat = reader.imageFormat();
    picture.turn = reader.transformation();
    return picture;
}

DecodePlan planDecode(const EncodedPicture &picture, const QSize &asked)
{
    if (picture.isNull()) return {};
    return picture.isJpeg() ? planJpegDecode(picture, asked) : planReaderDecode(picture, asked);
}

Texture decodePicture(const EncodedPicture &picture, const DecodePlan &plan, const std::atomic<bool> *cancelled,
                      const Fit &fit)
{
    if (picture.isNull() || plan.refused()) return {};
    if (!picture.isJpeg()) return decodeWithReader(picture, plan, cancelled, fit);

    const QSize stored = asSeen(plan.pixels, picture.turn);
    QImage decoded = Jpeg::decode(picture.bytes, plan.jpegEighths, plan.decoderBytes, cancelled);
    if (decoded.isNull()) return {};
    finish(decoded, stored, picture.turn);
    return {decoded, picture.units()};
}
