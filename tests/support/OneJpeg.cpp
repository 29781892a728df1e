#include "support/OneJpeg.h"

#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace {

/// "Exif", then a big-endian TIFF header and one directory of one entry: the orientation.
std::vector<JOCTET> exifOf(int orientation)
{
    return {'E', 'x', 'i', 'f',  0,    0, 'M', 'M', 0, 42, 0, 0, 0,
            8,   0,   1,   0x01, 0x12, 0, 3,   0,   0, 0,  1, 0, JOCTET(orientation),
            0,   0,   0,   0,    0,    0};
}

} // namespace

QByteArray oneJpeg(int width, int height, const JpegMaking &how)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);

    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = how.components;
    info.in_color_space = how.components == 1 ? JCS_GRAYSCALE : how.components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    if (!how.subsampled) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    if (how.progressive) jpeg_simple_progression(&info);
    info.arith_code = how.arithmetic ? TRUE : FALSE;
    info.restart_interval = unsigned(how.restartEvery);
    jpeg_start_compress(&info, TRUE);
    const std::vector<JOCTET> note(65'533, 'n');
    for (int written = 0; written < how.notes; ++written)
        jpeg_write_marker(&info, JPEG_APP0 + 1, note.data(), unsigned(note.size()));
    if (how.orientation > 0) {
        const std::vector<JOCTET> exif = exifOf(how.orientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), unsigned(exif.size()));
    }

    // Red and blue; in CMYK as Adobe writes it, each ink inverted.
    const std::vector<JSAMPLE> left = how.components == 1   ? std::vector<JSAMPLE>{0}
                                      : how.components == 4 ? std::vector<JSAMPLE>{255, 0, 0, 255}
                                                            : std::vector<JSAMPLE>{255, 0, 0};
    const std::vector<JSAMPLE> right = how.components == 1   ? std::vector<JSAMPLE>{255}
                                       : how.components == 4 ? std::vector<JSAMPLE>{0, 0, 255, 255}
                                                             : std::vector<JSAMPLE>{0, 0, 255};
    std::vector<JSAMPLE> row(size_t(width) * how.components);
    for (int x = 0; x < width; ++x) {
        const std::vector<JSAMPLE> &colour = x < width / 2 ? left : right;
        std::copy(colour.begin(), colour.end(), row.begin() + qsizetype(x) * how.components);
    }
    std::vector<JSAMPLE> grained(row.size());
    quint32 seed = 1;
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        if (how.grainy) {
            for (size_t sample = 0; sample < row.size(); ++sample) {
                seed = seed * 1664525 + 1013904223;
                const int grain = int(seed >> 28) - 8;
                grained[sample] =
                    JSAMPLE(std::clamp(int(row[sample]) + (row[sample] > 127 ? -16 : 16) + grain, 0, 255));
            }
            line = grained.data();
        }
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char *>(bytes), qsizetype(size));
    free(bytes);
    return jpeg;
}

namespace {

/// Where the marker `code`, the first of its kind, begins; -1 where there is none. Markers are walked by their lengths
/// up to the first scan, and the first scan's own marker is found there too.
qsizetype markerAt(const QByteArray &jpeg, const std::function<bool(uchar)> &isCode)
{
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        const auto code = uchar(jpeg[at + 1]);
        if (isCode(code)) return at;
        if (code == 0xDA) return -1;
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return -1;
}

} // namespace

QByteArray withFrame(QByteArray jpeg, QSize frame)
{
    // Any start of frame but DHT (C4), JPG (C8) and DAC (CC).
    const qsizetype at = markerAt(
        jpeg, [](uchar code) { return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC; });
    if (at < 0) throw std::runtime_error("no frame header");
    qToBigEndian(quint16(frame.height()), jpeg.data() + at + 5);
    qToBigEndian(quint16(frame.width()), jpeg.data() + at + 7);
    return jpeg;
}

QByteArray withEmptyScans(const QByteArray &jpeg, QSize frame, int scans)
{
    const qsizetype firstScan = markerAt(jpeg, [](uchar code) { return code == 0xDA; });
    if (firstScan < 0) throw std::runtime_error("no scan");
    QByteArray crafted = withFrame(jpeg.left(firstScan), frame);
    // Of the first component's DC coefficients, with the first tables, and nothing after it but the next scan's marker.
    const char scan[] = {'\xFF', '\xDA', 0, 8, 1, jpeg[firstScan + 5], jpeg[firstScan + 6], 0, 0, 0};
    crafted.reserve(crafted.size() + qsizetype(sizeof scan) * scans + 2);
    for (int made = 0; made < scans; ++made)
        crafted.append(scan, sizeof scan);
    return crafted + "\xFF\xD9";
}
