#pragma once

#include "platform/display/asset/PictureFile.h"

#include <optional>

/// The game's own decoding of JPEG files, which tells before it decodes what its decoder will hold: a progressive
/// photo keeps every coefficient of the whole picture, whatever size it is decoded at.
namespace Jpeg {

bool isJpeg(const QByteArray &bytes);

struct Header {
    QSize size;
    QImageIOHandler::Transformations turn;
    JpegLayout layout;
};

/// What the decoder reads of the file up to its first scan, and the turn that its EXIF orientation gives.
std::optional<Header> readHeader(const QByteArray &bytes);

/// Whether a picture of `size` and `layout`, whose file has `fileBytes`, could be a real one: of no more pixels than a
/// camera makes, and of no more blocks than its bytes could carry.
bool isWorthDecoding(const JpegLayout &layout, const QSize &size, qint64 fileBytes);

/// Decoding a picture of `size` for `shown` pixels, both as stored.
struct Decoding {
    /// It decodes at `eighths` / 8 of its size, the least that gives at least the pixels shown, into `decoded` pixels.
    int eighths = 8;
    QSize decoded;
    /// All that the decoder allocates: its coefficients, its buffers, and the decoded lines.
    qint64 decoderBytes = 0;
};
Decoding decodingFor(const JpegLayout &layout, const QSize &size, const QSize &shown);

/// The picture decoded at `eighths` / 8 of its size, into RGB32; null where it cannot be decoded, where the decoder
/// would pass `decoderBytes`, where its scans ask far more work than a real file of its size, where its data ends
/// before the blocks of a scan do, or once `cancelled` is set. The decoder looks at `cancelled` while it reads each
/// scan, as well as between the lines it gives.
QImage decode(const QByteArray &bytes, int eighths, qint64 decoderBytes, const std::atomic<bool> *cancelled);

} // namespace Jpeg
