#include "support/OneJpeg.h"

#include <QtEndian>

#include <algorithm>
#include <cstdio>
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
