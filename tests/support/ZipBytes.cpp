/*
 * Assembles zips byte by byte, so that headers can say things that a zip library would not write.
 * Every zip has the same outline: each entry's own header and data, then a directory of records,
 * then an end record. Offsets come from the size of the bytes gathered so far, so the order of
 * appending matters. The small functions at the top encode numbers and shared header fields; the
 * public ones differ in which sizes, flags and offsets they put in.
 */
#include "support/ZipBytes.h"

#include <QStringEncoder>
#include <QStringList>
#include <QtEndian>

#include <zlib.h>

namespace {

// Encodes the low bytes of `value`, least significant first: `u16(0x7075)` gives the bytes 75 70.
// A value too large for Integer wraps without an error.
template <class Integer>
QByteArray littleEndian(qint64 value)
{
    QByteArray bytes(sizeof(Integer), 0);
    qToLittleEndian(Integer(value), bytes.data());
    return bytes;
}

constexpr auto u16 = littleEndian<quint16>;
constexpr auto u32 = littleEndian<quint32>;

qint64 checksumOf(const QByteArray &bytes)
{
    return qint64(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.constData()), bytes.size()));
}

// The count goes in twice, for this disk and for the whole archive. The last field says that no
// archive comment follows. More than 65,535 entries would wrap the count.
QByteArray endRecord(qint64 count, qint64 directorySize, qint64 directoryOffset)
{
    return "PK\5\6" + u32(0) + u16(count) + u16(count) + u32(directorySize) + u32(directoryOffset) + u16(0);
}

/// The fields that an entry's own header and its record in the directory have in common.
QByteArray description(const QByteArray &name, const QByteArray &content, qint64 claimed)
{
    // A date packs the years since 1980, the month and the day as year * 512 + month * 32 + day,
    // so the first day is 32 + 1 = 0x21. `claimed` goes only into the uncompressed size; the
    // checksum and the compressed size are those of the content.
    constexpr int VERSION = 20, UTF8_NAME = 0x800, STORED = 0, MIDNIGHT = 0, FIRST_DAY_OF_1980 = 0x21;
    return u16(VERSION) + u16(UTF8_NAME) + u16(STORED) + u16(MIDNIGHT) + u16(FIRST_DAY_OF_1980) +
           u32(checksumOf(content)) + u32(content.size()) + u32(claimed) + u16(name.size()) + u16(0);
}

struct Entry {
    QByteArray name;
    QByteArray content;
    qint64 claimed;
    qint64 offset;
};

QByteArray withDirectory(const QByteArray &files, const QList<Entry> &entries)
{
    // Two bytes each for the comment's length, the disk and the internal attributes, and four for
    // the external ones.
    const QByteArray noCommentDiskOrAttributes(10, 0);
    QByteArray directory;
    for (const Entry &entry : entries)
        directory += "PK\1\2" + u16(0) + description(entry.name, entry.content, entry.claimed) +
                     noCommentDiskOrAttributes + u32(entry.offset) + entry.name;
    // The directory's offset is the size of `files`, so `files` must hold everything that precedes
    // the directory.
    return files + directory + endRecord(entries.size(), directory.size(), files.size());
}

QByteArray localHeader(const Entry &entry)
{
    return "PK\3\4" + description(entry.name, entry.content, entry.claimed) + entry.name;
}

} // namespace

QByteArray zipBytes(const QList<std::pair<QString, QByteArray>> &entries)
{
    QByteArray files;
    QList<Entry> laidOut;
    for (const auto &[path, content] : entries) {
        // `files.size()` is read before the header is appended, which makes it the offset where
        // this entry's header starts.
        const Entry entry{path.toUtf8(), content, content.size(), files.size()};
        files += localHeader(entry) + content;
        laidOut << entry;
    }
    return withDirectory(files, laidOut);
}

QByteArray zipClaiming(const QString &name, const QByteArray &content, qint64 claimed)
{
    const Entry entry{name.toUtf8(), content, claimed, 0};
    return withDirectory(localHeader(entry) + content, {entry});
}

QByteArray overlappingZip(const QStringList &names, const QByteArray &content)
{
    QList<Entry> entries;
    QByteArray tail = content;
    // Goes from the last name to the first, because each header needs the checksum and size of
    // everything after it. For the names "a" and "b" and one byte of content, b's header takes 30
    // + 1 bytes, so a's data is 31 + 1 = 32 bytes long.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const Entry entry{name->toUtf8(), tail, tail.size(), 0};
        entries.prepend(entry);
        tail = localHeader(entry) + tail;
    }
    // The headers lie back to back at the front, so each offset is the sum of the header sizes
    // before it: 0 and 31 in the example above. A local header does not contain its offset, so
    // filling it in now leaves the bytes in `tail` valid.
    for (qint64 offset = 0; Entry & entry : entries) {
        entry.offset = offset;
        offset += localHeader(entry).size();
    }
    return withDirectory(tail, entries);
}

namespace {

QByteArray deflated(const QByteArray &content)
{
    z_stream stream{};
    // Negative window bits make zlib write a raw deflate stream without its own header and
    // checksum, which is what a zip entry holds.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound is the most that the result can take, so one call with Z_FINISH is enough; the
    // buffer is then cut to the bytes written.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(content.size()))), 0);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(content.constData()));
    stream.avail_in = uInt(content.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

/// The bytes that a layout stores for a name, and the extra field that gives its UTF-8 where they are not that.
std::pair<QByteArray, QByteArray> storedName(ZipLayout layout, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    if (layout != ZipLayout::CodePageNamesWithUnicodePaths) return {utf8, {}};
    const QByteArray stored = QStringEncoder("Big5")(name);
    // Equal bytes mean a plain ASCII name, which needs no extra field.
    if (stored == utf8) return {utf8, {}};
    constexpr quint16 UNICODE_PATH = 0x7075;
    constexpr char VERSION = 1;
    // The field's length counts one version byte, four checksum bytes and the UTF-8 name: 5 + 3 =
    // 8 for a name of one Chinese character. The checksum is that of the stored name, so that a
    // reader can tell whether the field still belongs to it.
    return {stored, u16(UNICODE_PATH) + u16(5 + utf8.size()) + QByteArray(1, VERSION) + u32(checksumOf(stored)) + utf8};
}

/// The checksum and sizes that an entry's own header gives, and its extra fields, but for the name's.
std::pair<QByteArray, QByteArray> localSizes(ZipLayout layout, bool isFolder, qint64 checksum, qint64 compressed,
                                             qint64 uncompressed)
{
    constexpr quint32 MARK_32 = 0xFFFFFFFF;
    // Comes before the folder check, so folders get Zip64 sizes too. The marks send the reader to
    // the extra field, where the uncompressed size comes first: two numbers of 8 bytes, hence 16.
    if (layout == ZipLayout::Zip64Everywhere)
        return {u32(checksum) + u32(MARK_32) + u32(MARK_32),
                u16(1) + u16(16) + littleEndian<quint64>(uncompressed) + littleEndian<quint64>(compressed)};
    if (isFolder || layout == ZipLayout::CodePageNamesWithUnicodePaths)
        return {u32(checksum) + u32(compressed) + u32(uncompressed), {}};
    if (layout == ZipLayout::SizesAfterData) return {u32(0) + u32(0) + u32(0), {}};
    // A modification time that only the entry's own header carries.
    return {u32(0) + u32(0) + u32(uncompressed), u16(0x5455) + u16(5) + QByteArray(1, 1) + u32(0x6B347BCD)};
}

} // namespace

QByteArray zipLaidOut(ZipLayout layout, const QList<std::pair<QString, QByteArray>> &entries)
{
    constexpr int STORED = 0, DEFLATED = 8, MIDNIGHT = 0, FIRST_DAY_OF_1980 = 0x21, SIZES_AFTER_DATA = 0x0008;
    constexpr quint32 MARK_32 = 0xFFFFFFFF;
    const bool isZip64 = layout == ZipLayout::Zip64Everywhere;
    const bool writesSizesAfter = layout == ZipLayout::SizesAfterData || layout == ZipLayout::CompressedSizeAfterData;
    QByteArray files, directory;
    for (const auto &[path, content] : entries) {
        const auto [name, nameField] = storedName(layout, path);
        const bool isFolder = name.endsWith('/');
        const QByteArray data = isFolder ? QByteArray() : deflated(content);
        const qint64 checksum = checksumOf(content), compressed = data.size(), uncompressed = content.size();
        const int method = isFolder ? STORED : DEFLATED;
        // Folders have no data for sizes to follow, so they never get the flag. It goes into
        // `common`, which keeps the header and the record in agreement.
        const int flags = !isFolder && writesSizesAfter ? SIZES_AFTER_DATA : 0;
        const int needed = isZip64 ? 45 : 20;
        // In a Zip64 zip a folder says 45 in its header but 10 in its record; a file says 45 in
        // both.
        const int neededInRecord = isZip64 && isFolder ? 10 : needed;

        auto [sizes, localExtra] = localSizes(layout, isFolder, checksum, compressed, uncompressed);
        localExtra += nameField;
        const QByteArray common = u16(flags) + u16(method) + u16(MIDNIGHT) + u16(FIRST_DAY_OF_1980);
        const qint64 offset = files.size();
        files += "PK\3\4" + u16(needed) + common + sizes + u16(name.size()) + u16(localExtra.size()) + name +
                 localExtra + data;
        // Gives the true checksum and sizes that the entry's own header left out.
        if (flags & SIZES_AFTER_DATA) files += "PK\7\10" + u32(checksum) + u32(compressed) + u32(uncompressed);

        // Only the uncompressed size is marked as Zip64 in the record, so the extra field holds
        // that one number of 8 bytes, unlike the header's two.
        const QByteArray recordExtra =
            (isZip64 ? u16(1) + u16(8) + littleEndian<quint64>(uncompressed) : QByteArray()) + nameField;
        const QByteArray recordSizes = u32(checksum) + u32(compressed) + u32(isZip64 ? MARK_32 : uncompressed);
        const QByteArray noCommentOrDisk(6, 0);
        const QByteArray attributes = u32(isFolder ? 0x41ED0010 : 0x81A40000);
        directory += "PK\1\2" + u16(0x031E) + u16(neededInRecord) + common + recordSizes + u16(name.size()) +
                     u16(recordExtra.size()) + noCommentOrDisk + attributes + u32(offset) + name + recordExtra;
    }
    return files + directory + endRecord(entries.size(), directory.size(), files.size());
}

QByteArray twoDirectoriesZip(const QStringList &names, qint64 tailSize)
{
    constexpr int VERSION = 20, SIZES_AFTER_DATA = 0x0008, STORED = 0, MIDNIGHT = 0, FIRST_DAY_OF_1980 = 0x21;
    const QByteArray common =
        u16(VERSION) + u16(SIZES_AFTER_DATA) + u16(STORED) + u16(MIDNIGHT) + u16(FIRST_DAY_OF_1980);
    const QByteArray content("a");
    QByteArray files;
    QList<std::pair<qint64, qint64>> headerAndData;
    for (const QString &name : names) {
        const QByteArray bytes = name.toUtf8();
        const qint64 offset = files.size();
        files += "PK\3\4" + common + u32(0) + u32(0) + u32(0) + u16(bytes.size()) + u16(0) + bytes;
        // The second number is where the data starts, as the header is already appended.
        headerAndData.append({offset, files.size()});
        files += content + "PK\7\10" + u32(checksumOf(content)) + u32(content.size()) + u32(content.size());
    }
    // The tail must be in place before the records are made, because the first directory's entries
    // reach to the end of `files`.
    files += QByteArray(tailSize, 't');

    const auto record = [&common](const QString &name, const QByteArray &data, qint64 offset) {
        const QByteArray bytes = name.toUtf8();
        const QByteArray noExtraCommentDiskOrAttributes(12, 0);
        return "PK\1\2" + u16(VERSION) + common + u32(checksumOf(data)) + u32(data.size()) + u32(data.size()) +
               u16(bytes.size()) + noExtraCommentDiskOrAttributes + u32(offset) + bytes;
    };
    QByteArray runningOn, apart;
    for (qsizetype index = 0; index < names.size(); ++index) {
        const auto [header, data] = headerAndData[index];
        // For "a" and "b" and a tail of 100 bytes, the data starts at 31 and 79 and `files` has
        // 196 bytes, so the entries claim 165 and 117 bytes here and one byte each in `apart`.
        runningOn += record(names[index], files.mid(data), header);
        apart += record(names[index], content, header);
    }
    QByteArray zip = files;
    // `zip.size()` is read before the append, so each end record points at the start of its own
    // directory.
    for (const QByteArray &directory : {runningOn, apart})
        zip += directory + endRecord(names.size(), directory.size(), zip.size());
    return zip;
}
