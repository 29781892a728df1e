/*
 * Builds a PNG by hand from one blank row, which zlib compresses at most twice. The compressed
 * pieces are strung together line by line, and the checksum of all the pixels is combined from
 * that of the one row, so the decoded image is never held.
 */
#include "support/OnePng.h"

#include <QtEndian>

#include <zlib.h>

#include <vector>

QByteArray onePng(int width, int height, int bitsPerChannel)
{
    const auto chunk = [](const QByteArray &type, const QByteArray &data) {
        // The checksum covers the type and the data but not the length.
        const QByteArray checked = type + data;
        QByteArray length(4, 0), checksum(4, 0);
        qToBigEndian(quint32(data.size()), length.data());
        qToBigEndian(quint32(crc32_z(0, reinterpret_cast<const Bytef *>(checked.constData()), checked.size())),
                     checksum.data());
        return length + checked + checksum;
    };
    QByteArray header(13, 0);
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = char(bitsPerChannel);
    header[9] = 6; // red, green, blue and alpha

    // Each row is its filter byte and its pixels, all zero: clear. A full flush after each row makes every row's bytes
    // after the first the same, so that the rows are compressed twice only.
    const QByteArray row(1 + qsizetype(width) * 4 * bitsPerChannel / 8, 0);
    const auto *rowBytes = reinterpret_cast<const Bytef *>(row.constData());
    z_stream stream{};
    // Negative window bits give raw deflate data without header or trailer; both are added by hand
    // below, around the joined pieces.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::vector<Bytef> out(deflateBound(&stream, uLong(row.size())) + 64);
    const auto compress = [&](const Bytef *bytes, qsizetype count, int flush) {
        stream.next_in = const_cast<Bytef *>(bytes);
        stream.avail_in = uInt(count);
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        deflate(&stream, flush);
        return QByteArray(reinterpret_cast<const char *>(out.data()), qsizetype(out.size() - stream.avail_out));
    };
    const QByteArray first = compress(rowBytes, row.size(), Z_FULL_FLUSH);
    const QByteArray next = height > 1 ? compress(rowBytes, row.size(), Z_FULL_FLUSH) : QByteArray();
    // With no input left, this yields just the block that ends the stream.
    const QByteArray last = compress(nullptr, 0, Z_FINISH);
    deflateEnd(&stream);

    const uLong rowSum = adler32(1, rowBytes, uInt(row.size()));
    uLong sum = rowSum;
    QByteArray pixels = QByteArray("\x78\xDA") + first;
    for (int line = 1; line < height; ++line) {
        pixels += next;
        // The sum of two joined parts follows from their sums and the second's length. At width 10
        // and 8 bits a row has 41 bytes, so three rows take two combinations and no pass over 123
        // bytes.
        sum = adler32_combine(sum, rowSum, z_off_t(row.size()));
    }
    QByteArray trailer(4, 0);
    qToBigEndian(quint32(sum), trailer.data());
    pixels += last + trailer;
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", pixels) + chunk("IEND", {});
}
