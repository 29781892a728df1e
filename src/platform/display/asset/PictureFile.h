#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>

#include <atomic>
#include <functional>

/// A packaged picture, or a book's. Layouts place it by its size in units, one unit being one pixel of its file as it
/// is seen; its pixels may be fewer, when the stage never shows it that large.
struct Texture {
    QImage pixels;
    QSize units{0, 0};

    bool isNull() const { return pixels.isNull(); }
    qint64 heldBytes() const { return pixels.sizeInBytes(); }
};

/// The most pixels that a picture decoded whole may have: a square of 4096 a side, more than the widest box in which a
/// question draws a picture (680 units) on a screen of four pixels to the unit, and more than a phone's photo.
constexpr qint64 LARGEST_SHEET_PIXELS = qint64(4096) * 4096;
/// The most that a decoder may allocate for one picture: such a square at 16 bits a channel (128 MiB), as a reader
/// that decodes whole allocates it. It is also every reader's allocation limit.
constexpr qint64 LARGEST_DECODED_BYTES = LARGEST_SHEET_PIXELS * 8;
/// The most that one decode holds at once (its file, what its decoder allocates and each copy on the way), and that
/// all the decodes in flight hold together: one decode that allocates the most, with 12 MiB for its file and its
/// copies, or many small ones. The game holds some 100 MiB of its own in a quiz, and with this stays under 250. A
/// decode waits for its share.
constexpr qint64 DECODING_BYTES = LARGEST_DECODED_BYTES + (qint64(12) << 20);

/// The most bytes that a picture's file may have: more than a phone's photo of 50 million pixels at its best quality
/// (about 30 MB), far more than a book's picture of a few hundred pixels a side.
constexpr qint64 LARGEST_PICTURE_FILE = qint64(64) << 20;

/// How the decoder of a JPEG lays out what it holds, as it read the file's header.
struct JpegLayout {
    struct Component {
        int across = 1, down = 1;
        int blocksAcross = 0, blocksDown = 0;
    };
    QList<Component> components;
    /// Whether the file holds its components in several scans (progressive, or not interleaved): the decoder then
    /// keeps every coefficient of the whole picture, whatever size it decodes at.
    bool severalScans = false;
};

/// A picture's file, read whole off the loop, and what its header says. Decoding works on these bytes alone, read
/// once, so that what the header said is what is decoded.
struct EncodedPicture {
    QString path;
    QByteArray bytes;
    /// Its pixels as they lie in the file.
    QSize stored;
    /// What shows them as the file says they are to be seen.
    QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone;
    /// Whether the game's own decoder reads it: every file that begins as a JPEG does.
    bool jpegFile = false;
    /// For Qt's readers, the format that they try first.
    QByteArray format;
    /// For Qt's readers, the format that they decode into; invalid where they cannot tell before decoding.
    QImage::Format decodedFormat = QImage::Format_Invalid;
    JpegLayout jpeg;

    bool isNull() const { return bytes.isEmpty(); }
    bool isJpeg() const { return jpegFile; }
    /// Its size as it is seen, a layout's units: invalid where the reader cannot tell before decoding.
    QSize units() const;
};

/// How a picture is to be decoded: into how many pixels as it is seen, and what the decode holds at its most.
struct DecodePlan {
    QSize pixels;
    /// All that the decode holds: the file's bytes, the decoder's own buffers and each copy on the way.
    qint64 bytes = 0;
    /// What the decoder itself allocates.
    qint64 decoderBytes = 0;
    /// For a JPEG: it decodes at `jpegEighths` / 8 of its size and shrinks the rest of the way.
    int jpegEighths = 8;

    bool refused() const { return bytes == 0; }
};

/// The pixels asked of a picture of `units`, as it is seen.
using Fit = std::function<QSize(QSize units)>;

/// Reads a picture's file whole, and its header: null if it is not a regular file, is empty, is larger than
/// `LARGEST_PICTURE_FILE` or than it was when the read began, or is not a picture. `progress` counts the bytes as they
/// come, for whoever watches whether the read hangs.
EncodedPicture readPicture(const QString &path, std::atomic<qint64> *progress = nullptr);

/// Decoding `picture` into `asked` pixels as seen (all of them where `asked` is not valid), never enlarged, and shrunk
/// further where the decode would hold more than `DECODING_BYTES`. Refused where the decoder would allocate more than
/// `LARGEST_DECODED_BYTES`; for a reader that decodes whole, where the picture has more than `LARGEST_SHEET_PIXELS`;
/// and for a JPEG, where its frame is larger than a camera makes or than its file's bytes could fill.
DecodePlan planDecode(const EncodedPicture &picture, const QSize &asked);

/// Decodes as planned, turned as the file says; null if it cannot be decoded, or once `cancelled` is set. A picture
/// whose reader could not tell its size before decoding is fitted by `fit` once it is decoded, whole if there is none.
Texture decodePicture(const EncodedPicture &picture, const DecodePlan &plan,
                      const std::atomic<bool> *cancelled = nullptr, const Fit &fit = {});
