#include "platform/display/asset/Jpeg.h"

#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include <jerror.h>

namespace Jpeg {

namespace {

constexpr qint64 MIB = 1 << 20;
/// Every eighth the decoder scales by, and a block's side.
constexpr int EIGHTHS = 8;
/// The bytes of a block of coefficients.
constexpr qint64 BLOCK_BYTES = DCTSIZE2 * sizeof(JCOEF);
/// The decoder's tables and small buffers, and more.
constexpr qint64 DECODER_TABLES = MIB;
/// How many lines are decoded between two looks at whether the decode is still wanted.
constexpr JDIMENSION LINES_BETWEEN_LOOKS = 16;
/// What a scan costs the decoder for each block it passes, beside each coefficient that it reads: as much as this many
/// coefficients.
constexpr qint64 COST_OF_A_BLOCK = 8;
/// How many times over the scans of a file may pass every coefficient of its picture. An encoder's progressive scans
/// pass each coefficient once, and once more for each refinement of its bits: some three times in all for cjpeg's
/// scripts. A file of many scans that bring nothing, which the decoder must still pass one by one, asks far more.
constexpr qint64 PASSES_OVER_THE_PICTURE = 8;
/// The most pixels that a frame may have: the largest photos that phones make have 16320 x 12240 (199.8 million), and
/// no camera a school would use makes more.
constexpr qint64 LARGEST_FRAME_PIXELS = 200'000'000;
/// A picture of more blocks than this, those of a phone's photo of 48 million pixels with its colour at half the
/// resolution, brings at least a byte of its file for every `BLOCKS_A_BYTE_CARRIES` of its blocks. Huffman coding
/// spends at least a bit on each block of a scan; arithmetic coding may spend almost nothing on a block of one flat
/// colour, so that a file of a few hundred bytes may say it holds millions of them, each of which its decoder still
/// works through. The photos of common encoders bring a byte for fewer than one block, and their plain white pictures
/// for fewer than 8 but where they are arithmetic-coded in one scan: those, as large as this, take their decoder a
/// tenth of a second.
constexpr qint64 BLOCKS_ANY_FILE_MAY_HAVE = qint64(8000) * 6000 * 3 / 2 / DCTSIZE2;
constexpr qint64 BLOCKS_A_BYTE_CARRIES = 64;

/// The decoder's errors end its work where it was begun: a jump back, since it is C. Of its warnings, only those that
/// tell that a scan's data ended before its blocks are noted, by the number of the scan.
struct Errors : jpeg_error_mgr {
    std::jmp_buf back;
    int dataEndedInScan = -1;
};

[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(static_cast<Errors *>(info->err)->back, 1);
}

/// The file ended, a marker stands where the scan's data goes on, or a restart marker is missing. The decoder would
/// take every block after it as blank, and pass them all to do so.
void noteWhereTheDataEnds(j_common_ptr info, int level)
{
    constexpr int WARNING = -1;
    const int code = info->err->msg_code;
    if (level == WARNING && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC))
        static_cast<Errors *>(info->err)->dataEndedInScan = reinterpret_cast<j_decompress_ptr>(info)->input_scan_number;
}

/// What the decoder's progress monitor looks at, between the rows of each scan it reads: whether the decode is still
/// wanted, and what the scans have cost so far against what a real file of the picture's size costs.
struct Watch : jpeg_progress_mgr {
    const std::atomic<bool> *cancelled = nullptr;
    /// In coefficients passed, each block counted as `COST_OF_A_BLOCK` more.
    qint64 workLeft = 0;
    int scan = 0;
    /// The blocks that the scans have passed, or are bound to pass, where their data had ended, and the last scan that
    /// they were counted in. They may be as many as a frame whose file held only the bytes read so far.
    qint64 blanks = 0;
    int blankScan = 0;
    qint64 fileBytes = 0;
};

/// The most blocks that a frame whose file has `fileBytes` may have.
qint64 mostBlocksFor(qint64 fileBytes)
{
    return std::max(BLOCKS_ANY_FILE_MAY_HAVE, fileBytes * BLOCKS_A_BYTE_CARRIES);
}

/// What a decompressor of a picture holding `blocks` blocks may spend on its scans.
qint64 workFor(qint64 blocks)
{
    return blocks * (DCTSIZE2 + COST_OF_A_BLOCK) * PASSES_OVER_THE_PICTURE;
}

/// What the decoder passes to read the scan that it has just begun.
qint64 workOfScan(const jpeg_decompress_struct &info)
{
    const qint64 coefficients = info.progressive_mode ? std::max(0, info.Se - info.Ss + 1) : DCTSIZE2;
    qint64 blocks = 0;
    for (int index = 0; index < info.comps_in_scan; ++index)
        blocks += qint64(info.cur_comp_info[index]->width_in_blocks) * info.cur_comp_info[index]->height_in_blocks;
    return blocks * (coefficients + COST_OF_A_BLOCK);
}

/// The blocks of one row of the scan that the decoder reads.
qint64 blocksOfARow(const jpeg_decompress_struct &info)
{
    qint64 blocks = 0;
    for (int index = 0; index < info.comps_in_scan; ++index)
        blocks += qint64(info.cur_comp_info[index]->width_in_blocks) * info.cur_comp_info[index]->v_samp_factor;
    return blocks;
}

/// The blocks that the scan being read has yet to pass.
qint64 blocksLeftInScan(const jpeg_decompress_struct &info)
{
    return qint64(info.total_iMCU_rows - std::min(info.input_iMCU_row, info.total_iMCU_rows)) * blocksOfARow(info);
}

/// Whether the scan being read has ended its data with more blocks left than the row after it. The Huffman decoder
/// reads fewer than 64 bits ahead of the block it decodes, so a file whose last row its reading passes, as one that
/// lacks only its end marker, is still shown.
bool runsPastItsData(const jpeg_decompress_struct &info)
{
    if (static_cast<const Errors *>(info.err)->dataEndedInScan != info.input_scan_number) return false;
    return blocksLeftInScan(info) > std::max(blocksOfARow(info), qint64(DCTSIZE2));
}

/// Whether the arithmetic decoder has come to a marker other than a restart, with rows of its scan left. It then takes
/// zeros for data, with no warning, to the scan's end: an encoder may so end a scan whose last blocks are of one flat
/// colour, and a file crafted to keep the decoder busy does so with all of them.
bool arithmeticDataHasEnded(const jpeg_decompress_struct &info)
{
    const int marker = info.unread_marker;
    return info.arith_code && marker != 0 && (marker < JPEG_RST0 || marker > JPEG_RST0 + 7) &&
           info.input_iMCU_row < info.total_iMCU_rows;
}

void look(j_common_ptr common)
{
    auto &info = *reinterpret_cast<j_decompress_ptr>(common);
    auto &watch = *static_cast<Watch *>(info.progress);
    if (watch.cancelled && *watch.cancelled) leave(common);
    if (runsPastItsData(info)) leave(common);
    if (info.input_scan_number != watch.blankScan && arithmeticDataHasEnded(info)) {
        watch.blankScan = info.input_scan_number;
        watch.blanks += blocksLeftInScan(info);
        if (watch.blanks > mostBlocksFor(watch.fileBytes - qint64(info.src->bytes_in_buffer))) leave(common);
    }
    if (info.input_scan_number == watch.scan) return;
    watch.scan = info.input_scan_number;
    watch.workLeft -= workOfScan(info);
    if (watch.workLeft < 0) leave(common);
}

/// A decompressor, destroyed with this, once `create` has made it. The functions that call into it keep no object of
/// their own that a jump back would leave unfinished.
struct Decompressor {
    Decompressor()
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = leave;
        errors.emit_message = noteWhereTheDataEnds;
    }
    // It holds nothing where its making failed, and destroying it then does nothing.
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Q_DISABLE_COPY_MOVE(Decompressor)

    /// Its making allocates, and a failure there jumps back too.
    bool create()
    {
        if (setjmp(errors.back)) return false;
        jpeg_create_decompress(&info);
        return true;
    }

    Errors errors{};
    jpeg_decompress_struct info{};
    Watch watch{};
};

qint64 roundUp(qint64 value, qint64 step)
{
    return (value + step - 1) / step * step;
}

/// A side of `side` pixels decoded at `eighths` / 8, rounded up as the decoder rounds it.
int sideAt(int side, int eighths)
{
    return int((qint64(side) * eighths + EIGHTHS - 1) / EIGHTHS);
}

/// Grey and colour alike are decoded into four bytes a pixel, as they are drawn, so that no copy converts them.
qint64 bytesOfLines(const QSize &decoded)
{
    return qint64(decoded.width()) * decoded.height() * 4;
}

/// Where the first EXIF block, after its "Exif\0\0", lies in the file's bytes.
struct ExifBlock {
    const JOCTET *data = nullptr;
    size_t length = 0;
};

constexpr char EXIF[] = "Exif\0";

/// Passes over an APP1 marker, noting where the first EXIF block lies. Nothing is copied, so that a file of many such
/// markers holds no more than its own bytes.
boolean noteExif(j_decompress_ptr info)
{
    // The memory source holds the whole file, so a marker's bytes lie where they are.
    jpeg_source_mgr &source = *info->src;
    if (source.bytes_in_buffer < 2) return (*source.fill_input_buffer)(info);
    const size_t length = size_t(source.next_input_byte[0]) << 8 | source.next_input_byte[1];
    if (length < 2) {
        info->err->msg_code = JERR_BAD_LENGTH;
        (*info->err->error_exit)(reinterpret_cast<j_common_ptr>(info));
    }
    source.next_input_byte += 2;
    source.bytes_in_buffer -= 2;
    auto &exif = *static_cast<ExifBlock *>(info->client_data);
    const size_t data = length - 2;
    if (!exif.data && data >= sizeof EXIF && data <= source.bytes_in_buffer &&
        memcmp(source.next_input_byte, EXIF, sizeof EXIF) == 0)
        exif = {source.next_input_byte + sizeof EXIF, data - sizeof EXIF};
    if (data > 0) (*source.skip_input_data)(info, long(data));
    return TRUE;
}

/// Reads up to the first scan, noting the EXIF block in `exif` where it is given.
bool readHeaderInto(Decompressor &jpeg, const QByteArray &bytes, ExifBlock *exif)
{
    if (!jpeg.create()) return false;
    if (setjmp(jpeg.errors.back)) return false;
    jpeg_mem_src(&jpeg.info, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    if (exif) {
        jpeg.info.client_data = exif;
        jpeg_set_marker_processor(&jpeg.info, JPEG_APP0 + 1, noteExif);
    }
    return jpeg_read_header(&jpeg.info, TRUE) == JPEG_HEADER_OK;
}

/// The turn that an EXIF orientation (1 to 8) gives; none for any other.
QImageIOHandler::Transformations turnOf(quint16 orientation)
{
    using T = QImageIOHandler;
    static constexpr T::Transformation turns[] = {
        T::TransformationNone,
        T::TransformationMirror,
        T::TransformationRotate180,
        T::TransformationFlip,
        T::TransformationFlipAndRotate90,
        T::TransformationRotate90,
        T::TransformationMirrorAndRotate90,
        T::TransformationRotate270,
    };
    return orientation >= 1 && orientation <= 8 ? turns[orientation - 1] : T::TransformationNone;
}

/// The orientation in the first image directory of an EXIF block, after its "Exif\0\0"; 0 where it has none.
quint16 orientationIn(const unsigned char *tiff, qsizetype length)
{
    if (length < 8) return 0;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 0;
    const auto u16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint16>(tiff + at) : qFromBigEndian<quint16>(tiff + at);
    };
    const auto u32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint32>(tiff + at) : qFromBigEndian<quint32>(tiff + at);
    };
    if (u16(2) != 42) return 0;
    const qint64 directory = u32(4);
    if (directory + 2 > length) return 0;
    const int entries = u16(directory);
    for (int entry = 0; entry < entries; ++entry) {
        const qint64 at = directory + 2 + qint64(entry) * 12;
        if (at + 12 > length) return 0;
        constexpr quint16 ORIENTATION = 0x0112, SHORT = 3;
        if (u16(at) == ORIENTATION) return u16(at + 2) == SHORT && u32(at + 4) == 1 ? u16(at + 8) : 0;
    }
    return 0;
}

QImageIOHandler::Transformations turnFromExif(const ExifBlock &exif)
{
    return exif.data ? turnOf(orientationIn(exif.data, qsizetype(exif.length))) : QImageIOHandler::TransformationNone;
}

/// Four channels as Adobe writes them, inverted, or as other writers do.
void cmykToRgb(const JSAMPLE *cmyk, QRgb *rgb, JDIMENSION width, bool inverted)
{
    for (JDIMENSION pixel = 0; pixel < width; ++pixel, cmyk += 4) {
        const auto ink = [&](int channel) { return inverted ? int(cmyk[channel]) : 255 - cmyk[channel]; };
        const int black = ink(3);
        rgb[pixel] = qRgb(ink(0) * black / 255, ink(1) * black / 255, ink(2) * black / 255);
    }
}

/// Sets the decoder of a file of `fileBytes` up for `eighths`, watched by `cancelled`, by the work its scans ask and by
/// what they take as blank; false where it would not decode into `decoded` pixels.
bool prepare(Decompressor &jpeg, qint64 fileBytes, int eighths, qint64 decoderBytes, const QSize &decoded,
             const std::atomic<bool> *cancelled)
{
    if (setjmp(jpeg.errors.back)) return false;
    jpeg_decompress_struct &info = jpeg.info;
    info.scale_num = eighths;
    info.scale_denom = EIGHTHS;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    if (info.out_color_space == JCS_RGB || info.out_color_space == JCS_GRAYSCALE)
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    else if (info.out_color_space != JCS_CMYK)
        return false;
    // What the decoder itself allocates; the lines it decodes into are the caller's.
    info.mem->max_memory_to_use = long(decoderBytes - bytesOfLines(decoded));
    qint64 blocks = 0;
    for (int index = 0; index < info.num_components; ++index)
        blocks += qint64(info.comp_info[index].width_in_blocks) * info.comp_info[index].height_in_blocks;
    jpeg.watch.progress_monitor = look;
    jpeg.watch.cancelled = cancelled;
    jpeg.watch.workLeft = workFor(blocks);
    jpeg.watch.fileBytes = fileBytes;
    info.progress = &jpeg.watch;
    jpeg_calc_output_dimensions(&info);
    return QSize(int(info.output_width), int(info.output_height)) == decoded;
}

bool decodeLines(Decompressor &jpeg, QImage &into, const std::atomic<bool> *cancelled)
{
    if (setjmp(jpeg.errors.back)) return false;
    jpeg_decompress_struct &info = jpeg.info;
    const bool cmyk = info.out_color_space == JCS_CMYK;
    JSAMPARRAY row =
        cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
             : nullptr;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        if (cancelled && *cancelled) return false;
        for (JDIMENSION line = 0; line < LINES_BETWEEN_LOOKS && info.output_scanline < info.output_height; ++line) {
            uchar *target = into.scanLine(int(info.output_scanline));
            if (!cmyk) {
                jpeg_read_scanlines(&info, &target, 1);
                continue;
            }
            jpeg_read_scanlines(&info, row, 1);
            cmykToRgb(row[0], reinterpret_cast<QRgb *>(target), info.output_width, info.saw_Adobe_marker);
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

bool isJpeg(const QByteArray &bytes)
{
    // As Qt's reader of JPEG files knows them, so that none of them reaches it.
    return bytes.startsWith("\xFF\xD8");
}

std::optional<Header> readHeader(const QByteArray &bytes)
{
    Decompressor jpeg;
    ExifBlock exif;
    if (!readHeaderInto(jpeg, bytes, &exif)) return std::nullopt;
    const jpeg_decompress_struct &info = jpeg.info;
    Header header;
    header.size = QSize(int(info.image_width), int(info.image_height));
    header.turn = turnFromExif(exif);
    header.layout.severalScans = jpeg_has_multiple_scans(&jpeg.info);
    for (int index = 0; index < info.num_components; ++index) {
        const jpeg_component_info &component = info.comp_info[index];
        header.layout.components.append({component.h_samp_factor, component.v_samp_factor,
                                         int(component.width_in_blocks), int(component.height_in_blocks)});
    }
    if (header.size.isEmpty()) return std::nullopt;
    return header;
}

bool isWorthDecoding(const JpegLayout &layout, const QSize &size, qint64 fileBytes)
{
    if (qint64(size.width()) * size.height() > LARGEST_FRAME_PIXELS) return false;
    qint64 blocks = 0;
    for (const JpegLayout::Component &component : layout.components)
        blocks += qint64(component.blocksAcross) * component.blocksDown;
    return blocks <= mostBlocksFor(fileBytes);
}

Decoding decodingFor(const JpegLayout &layout, const QSize &size, const QSize &shown)
{
    Decoding decoding;
    for (decoding.eighths = 1; decoding.eighths < EIGHTHS; ++decoding.eighths) {
        if (sideAt(size.width(), decoding.eighths) >= shown.width() &&
            sideAt(size.height(), decoding.eighths) >= shown.height())
            break;
    }
    decoding.decoded = {sideAt(size.width(), decoding.eighths), sideAt(size.height(), decoding.eighths)};

    // Several scans make the decoder keep each component's coefficients whole, in rows of whole units; a single one,
    // a row of units at a time. Each component's lines are buffered a few blocks deep at the decoded scale.
    qint64 coefficients = 0, lines = 0;
    for (const JpegLayout::Component &component : layout.components) {
        const qint64 across = roundUp(component.blocksAcross, component.across);
        if (layout.severalScans) coefficients += across * roundUp(component.blocksDown, component.down) * BLOCK_BYTES;
        lines += across * decoding.eighths * component.down * decoding.eighths * 4;
    }
    decoding.decoderBytes =
        coefficients + lines + DECODER_TABLES + qint64(decoding.decoded.width()) * 4 + bytesOfLines(decoding.decoded);
    return decoding;
}

QImage decode(const QByteArray &bytes, int eighths, qint64 decoderBytes, const std::atomic<bool> *cancelled)
{
    Decompressor jpeg;
    if (!readHeaderInto(jpeg, bytes, nullptr)) return {};
    const QSize decoded(sideAt(int(jpeg.info.image_width), eighths), sideAt(int(jpeg.info.image_height), eighths));
    if (!prepare(jpeg, bytes.size(), eighths, decoderBytes, decoded, cancelled)) return {};
    QImage image(decoded, QImage::Format_RGB32);
    if (image.isNull() || !decodeLines(jpeg, image, cancelled)) return {};
    return image;
}

} // namespace Jpeg
