#include "support/OnePng.h"

#include <QtEndian>

#include <zlib.h>

#include <vector>

QByteArray onePng(int width, int height)
{
    const auto chunk = [](const QByteArray &type, const QByteArray &data) {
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
    header[8] = 8; // bits a channel
    header[9] = 6; // red, green, blue and alpha

    // Each row is its filter byte and its pixels, all zero: clear.
    const QByteArray row(1 + qsizetype(width) * 4, 0);
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray pixels;
    std::vector<Bytef> out(1 << 16);
    for (int line = 0; line <= height; ++line) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = line < height ? uInt(row.size()) : 0;
        const int flush = line < height ? Z_NO_FLUSH : Z_FINISH;
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            pixels.append(reinterpret_cast<const char *>(out.data()), qsizetype(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", pixels) + chunk("IEND", {});
}
