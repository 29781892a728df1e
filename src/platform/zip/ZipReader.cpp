#include "platform/zip/ZipReader.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

// An entry is held in memory whole, and a few bytes of zip can claim any size.
constexpr qint64 LARGEST_ENTRY = 256 << 20;
constexpr qint64 PIECE = 64 << 10;

bool isLink(zip_t *archive, zip_uint64_t index)
{
    // A Unix archiver keeps the file's mode in the upper half of the attributes.
    constexpr zip_uint32_t TYPE_MASK = 0170000;
    constexpr zip_uint32_t LINK_TYPE = 0120000;

    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    return zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
           (attributes >> 16 & TYPE_MASK) == LINK_TYPE;
}

/// Little-endian fields of a record, read without running past its end.
class Record {
public:
    explicit Record(QByteArray bytes) : _bytes(std::move(bytes)) {}

    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= _bytes.size(); }
    template <class Integer>
    quint64 at(qint64 offset) const
    {
        quint64 value = 0;
        if (has(offset, sizeof(Integer)))
            for (qint64 byte = sizeof(Integer) - 1; byte >= 0; --byte)
                value = value << 8 | quint8(_bytes.at(offset + byte));
        return value;
    }
    QByteArray mid(qint64 at, qint64 count) const { return has(at, count) ? _bytes.mid(at, count) : QByteArray(); }
    qint64 size() const { return _bytes.size(); }

private:
    QByteArray _bytes;
};

QByteArray readAt(QFile &file, qint64 offset, qint64 count)
{
    return offset >= 0 && count >= 0 && offset <= file.size() && file.seek(offset)
               ? file.read(std::min(count, file.size() - offset))
               : QByteArray();
}

/// An entry as the checked directory gives it, and the bytes of the file from the start of its own header to the end
/// of its data.
struct Checked {
    QByteArray name;
    quint16 method;
    quint32 checksum;
    quint64 compressed;
    quint64 uncompressed;
    quint64 begin;
    quint64 end;
};

/// Where the central directory lies and how many entries it holds, from the end records.
struct Directory {
    quint64 offset = 0;
    quint64 size = 0;
    quint64 count = 0;
};

constexpr quint16 ZIP64_FIELDS = 0x0001;
constexpr quint32 MARK_32 = 0xFFFFFFFF;

std::optional<Directory> findDirectory(QFile &file)
{
    constexpr qint64 END_SIZE = 22, LONGEST_COMMENT = 0xFFFF, LOCATOR_SIZE = 20;
    constexpr quint16 MARK_16 = 0xFFFF;

    const qint64 tailStart = std::max<qint64>(0, file.size() - END_SIZE - LONGEST_COMMENT);
    const QByteArray tail = readAt(file, tailStart, END_SIZE + LONGEST_COMMENT);
    const qint64 endAt = tail.lastIndexOf("PK\5\6");
    if (endAt < 0) return std::nullopt;
    const Record end(tail.mid(endAt, END_SIZE));
    Directory directory{end.at<quint32>(16), end.at<quint32>(12), end.at<quint16>(10)};
    if (directory.offset != MARK_32 && directory.size != MARK_32 && directory.count != MARK_16) return directory;

    const Record locator(readAt(file, tailStart + endAt - LOCATOR_SIZE, LOCATOR_SIZE));
    if (locator.mid(0, 4) != "PK\6\7") return std::nullopt;
    const Record end64(readAt(file, qint64(locator.at<quint64>(8)), 56));
    if (end64.mid(0, 4) != "PK\6\6") return std::nullopt;
    return Directory{end64.at<quint64>(48), end64.at<quint64>(40), end64.at<quint64>(32)};
}

/// Where the data of the first extra field of this id lies among the fields from `extraAt`, and how long it is.
std::optional<std::pair<qint64, qint64>> extraField(const Record &record, qint64 extraAt, qint64 extraSize, quint16 id)
{
    for (qint64 field = extraAt; field + 4 <= extraAt + extraSize; field += 4 + qint64(record.at<quint16>(field + 2)))
        if (record.at<quint16>(field) == id) return std::pair{field + 4, qint64(record.at<quint16>(field + 2))};
    return std::nullopt;
}

/// The sizes of an entry, as its directory record or its own header gives them.
struct Sizes {
    quint64 compressed;
    quint64 uncompressed;
};

/// Replaces the sizes that are too large for a record by those of its zip64 extra field. The directory lists only
/// the fields that are too large, in the order uncompressed, compressed, offset; an entry's own header lists both
/// sizes.
void readZip64Sizes(const Record &record, qint64 extraAt, qint64 extraSize, bool listsBoth, Sizes &sizes,
                    quint64 *offset = nullptr)
{
    const auto field = extraField(record, extraAt, extraSize, ZIP64_FIELDS);
    if (!field) return;
    qint64 value = field->first;
    const bool hasUncompressed = listsBoth || sizes.uncompressed == MARK_32;
    const bool hasCompressed = listsBoth || sizes.compressed == MARK_32;
    if (hasUncompressed) {
        if (sizes.uncompressed == MARK_32) sizes.uncompressed = record.at<quint64>(value);
        value += 8;
    }
    if (hasCompressed) {
        if (sizes.compressed == MARK_32) sizes.compressed = record.at<quint64>(value);
        value += 8;
    }
    if (offset && *offset == MARK_32) *offset = record.at<quint64>(value);
}

quint32 checksumOf(const QByteArray &bytes)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef *>(bytes.constData()), size_t(bytes.size())));
}

/// The name that a record gives its entry. Archivers that store names in a code page, as those on a
/// Traditional-Chinese Windows do in Big5, add a Unicode Path field: the name's UTF-8 and the checksum of the stored
/// bytes. The field names the entry while that checksum holds, so that a tool that renamed the entry without knowing
/// the field leaves no stale name behind.
QByteArray nameIn(const Record &record, qint64 extraAt, qint64 extraSize, const QByteArray &stored)
{
    constexpr quint16 UNICODE_PATH = 0x7075;
    constexpr quint64 VERSION = 1;
    constexpr qint64 HEAD_SIZE = 5;

    const auto field = extraField(record, extraAt, extraSize, UNICODE_PATH);
    if (!field || field->second < HEAD_SIZE || record.at<quint8>(field->first) != VERSION ||
        record.at<quint32>(field->first + 1) != checksumOf(stored))
        return stored;
    const QByteArray utf8 = record.mid(field->first + HEAD_SIZE, field->second - HEAD_SIZE);
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const QString text = fromUtf8(utf8);
    return text.isEmpty() || fromUtf8.hasError() ? stored : utf8;
}

/// Whether an entry's own header agrees with its directory record in what the reading relies on: the stored name,
/// the method and the sizes that the header gives. Archivers that write the sizes after the data (flag bit 3) leave
/// them, and the checksum, zero in the header; other fields, such as the version needed, may differ.
bool agrees(const Record &local, const QByteArray &localName, const Record &records, qint64 at,
            const QByteArray &storedName, const Sizes &sizes)
{
    constexpr quint16 SIZES_AFTER_DATA = 0x0008;
    if (localName != storedName || local.at<quint16>(8) != records.at<quint16>(at + 10)) return false;

    Sizes own{local.at<quint32>(18), local.at<quint32>(22)};
    readZip64Sizes(local, 30 + localName.size(), qint64(local.at<quint16>(28)), true, own);
    const bool isLeftOut = (local.at<quint16>(6) & SIZES_AFTER_DATA) != 0;
    const auto matches = [isLeftOut](quint64 given, quint64 claimed) {
        return given == claimed || (isLeftOut && given == 0);
    };
    return matches(own.compressed, sizes.compressed) && matches(own.uncompressed, sizes.uncompressed);
}

/// The entries of the central directory, in its order; nothing when an entry's own header disagrees with its record.
std::optional<std::vector<Checked>> recordsOf(QFile &file, const Directory &directory)
{
    constexpr qint64 RECORD_SIZE = 46, LOCAL_HEADER_SIZE = 30;

    if (directory.size > quint64(file.size())) return std::nullopt;
    const Record records(readAt(file, qint64(directory.offset), qint64(directory.size)));
    std::vector<Checked> entries;
    for (qint64 at = 0; quint64(entries.size()) < directory.count;) {
        if (records.mid(at, 4) != "PK\1\2" || !records.has(at, RECORD_SIZE)) return std::nullopt;
        Sizes sizes{records.at<quint32>(at + 20), records.at<quint32>(at + 24)};
        quint64 offset = records.at<quint32>(at + 42);
        const qint64 nameSize = qint64(records.at<quint16>(at + 28));
        const qint64 extraSize = qint64(records.at<quint16>(at + 30));
        const qint64 commentSize = qint64(records.at<quint16>(at + 32));
        const QByteArray storedName = records.mid(at + RECORD_SIZE, nameSize);
        if (storedName.size() != nameSize) return std::nullopt;
        readZip64Sizes(records, at + RECORD_SIZE + nameSize, extraSize, false, sizes, &offset);

        const Record head(readAt(file, qint64(offset), LOCAL_HEADER_SIZE));
        if (head.mid(0, 4) != "PK\3\4" || head.size() < LOCAL_HEADER_SIZE) return std::nullopt;
        const qint64 localNameSize = qint64(head.at<quint16>(26));
        const qint64 localExtraSize = qint64(head.at<quint16>(28));
        const Record local(readAt(file, qint64(offset), LOCAL_HEADER_SIZE + localNameSize + localExtraSize));
        if (local.size() != LOCAL_HEADER_SIZE + localNameSize + localExtraSize ||
            !agrees(local, local.mid(LOCAL_HEADER_SIZE, localNameSize), records, at, storedName, sizes))
            return std::nullopt;

        const quint64 dataStart = offset + quint64(local.size());
        if (sizes.compressed > quint64(file.size()) || dataStart + sizes.compressed < dataStart) return std::nullopt;
        entries.push_back({nameIn(records, at + RECORD_SIZE + nameSize, extraSize, storedName),
                           quint16(records.at<quint16>(at + 10)), quint32(records.at<quint32>(at + 16)),
                           sizes.compressed, sizes.uncompressed, offset, dataStart + sizes.compressed});
        at += RECORD_SIZE + nameSize + extraSize + commentSize;
    }
    return entries;
}

/// The entries of the directory of the last end record, in its order, when every entry has bytes of its own, all
/// before the central directory, and its own header agrees with the directory.
std::optional<std::vector<Checked>> entriesLaidOutApart(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto directory = findDirectory(file);
    const auto entries = directory ? recordsOf(file, *directory) : std::nullopt;
    if (!entries) return std::nullopt;

    std::vector<const Checked *> byPlace;
    for (const Checked &entry : *entries)
        byPlace.push_back(&entry);
    std::ranges::sort(byPlace, {}, &Checked::begin);
    for (std::size_t index = 1; index < byPlace.size(); ++index)
        if (byPlace[index]->begin < byPlace[index - 1]->end) return std::nullopt;
    if (!byPlace.empty() && byPlace.back()->end > directory->offset) return std::nullopt;
    return entries;
}

/// Whether the library's view of an entry is the entry that was checked: its name, its method, both sizes and the
/// checksum of what it unzips. The library tells no entry's place, but one that it read from another place would still
/// unzip no more than the checked sizes, and only to the checked checksum.
bool isChecked(const zip_stat_t &facts, const Checked &entry)
{
    constexpr zip_uint64_t NEEDED =
        ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
    return (facts.valid & NEEDED) == NEEDED && QByteArray(facts.name) == entry.name &&
           facts.comp_method == entry.method && facts.comp_size == entry.compressed &&
           facts.size == entry.uncompressed && facts.crc == entry.checksum;
}

} // namespace

void ZipReader::Close::operator()(zip *archive) const
{
    zip_discard(archive);
}

std::optional<ZipReader> ZipReader::open(const QString &path)
{
    ZipReader reader;
    // The library's own consistency check refuses the headers of ordinary archivers, so the headers are compared
    // here, with no more strictness than the reading needs.
    reader._archive.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr));
    zip_t *archive = reader._archive.get();
    if (!archive) return std::nullopt;

    // A zip may hold several directories, and the library need not read the one that was checked: of several, it
    // prefers the one whose entries span the most bytes. So every entry as the library reads it, whose name and size
    // the game uses and by which the library unzips, must be the entry that was checked, or what is unzipped would
    // not be what was checked. Where a Unicode Path field names an entry, the library gives that name even when
    // asked for the raw one, and so does the checked entry.
    const auto checked = entriesLaidOutApart(path);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (!checked || qint64(checked->size()) != count) return std::nullopt;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t facts;
        const char *utf8Name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (!utf8Name || zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &facts) != 0 ||
            !isChecked(facts, (*checked)[std::size_t(index)]) ||
            facts.size > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        // Some Windows archivers write their own separator.
        const QString name = QString::fromUtf8(utf8Name).replace('\\', '/');
        reader._entries.append({name, name.endsWith('/'), isLink(archive, index), qint64(facts.size)});
    }
    return reader;
}

std::optional<QByteArray> ZipReader::read(qsizetype index) const
{
    if (index < 0 || index >= _entries.size() || _entries[index].size > LARGEST_ENTRY) return std::nullopt;
    QByteArray bytes;
    bytes.reserve(qsizetype(_entries[index].size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!copy(index, buffer)) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ZipReader::read(const QString &name) const
{
    const auto entry = std::ranges::find(_entries, name, &ZipEntry::name);
    return entry == _entries.end() ? std::nullopt : read(entry - _entries.begin());
}

bool ZipReader::copy(qsizetype index, QIODevice &to) const
{
    if (index < 0 || index >= _entries.size()) return false;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(zip_fopen_index(_archive.get(), index, 0),
                                                                  zip_fclose);
    if (!file) return false;

    const qint64 size = _entries[index].size;
    std::vector<char> piece(PIECE);
    for (qint64 written = 0;;) {
        // One byte more than should be left shows an entry that holds more than it says. The checksum is compared
        // only by a read that meets the entry's end.
        const zip_int64_t count =
            zip_fread(file.get(), piece.data(), zip_uint64_t(std::min(PIECE, size - written + 1)));
        if (count <= 0) return count == 0 && written == size;
        written += count;
        if (written > size || to.write(piece.data(), count) != count) return false;
    }
}
