#include "platform/zip/ZipReader.h"

#include <QBuffer>
#include <QFile>

#include <zip.h>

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

/// Bytes of the file from the start of each entry's own header to the end of its data.
struct Span {
    quint64 begin;
    quint64 end;
};

/// Where the central directory lies and how many entries it holds, from the end records.
struct Directory {
    quint64 offset = 0;
    quint64 size = 0;
    quint64 count = 0;
};

std::optional<Directory> findDirectory(QFile &file)
{
    constexpr qint64 END_SIZE = 22, LONGEST_COMMENT = 0xFFFF, LOCATOR_SIZE = 20;
    constexpr quint32 MARK_32 = 0xFFFFFFFF;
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

/// Where each entry of the central directory lies, in its order.
std::optional<std::vector<Span>> spansOf(QFile &file, const Directory &directory)
{
    constexpr qint64 RECORD_SIZE = 46, LOCAL_HEADER_SIZE = 30;
    constexpr quint16 ZIP64_FIELDS = 0x0001;
    constexpr quint32 MARK_32 = 0xFFFFFFFF;

    if (directory.size > quint64(file.size())) return std::nullopt;
    const Record records(readAt(file, qint64(directory.offset), qint64(directory.size)));
    std::vector<Span> spans;
    for (qint64 at = 0; quint64(spans.size()) < directory.count;) {
        if (records.mid(at, 4) != "PK\1\2" || !records.has(at, RECORD_SIZE)) return std::nullopt;
        quint64 compressed = records.at<quint32>(at + 20);
        const quint64 uncompressed = records.at<quint32>(at + 24);
        quint64 offset = records.at<quint32>(at + 42);
        const qint64 nameSize = qint64(records.at<quint16>(at + 28));
        const qint64 extraSize = qint64(records.at<quint16>(at + 30));
        const qint64 commentSize = qint64(records.at<quint16>(at + 32));

        // Fields too large for the record are in its zip64 extra field, in this order, and only those.
        for (qint64 field = at + RECORD_SIZE + nameSize; field + 4 <= at + RECORD_SIZE + nameSize + extraSize;
             field += 4 + qint64(records.at<quint16>(field + 2))) {
            if (records.at<quint16>(field) != ZIP64_FIELDS) continue;
            qint64 value = field + 4;
            if (uncompressed == MARK_32) value += 8;
            if (compressed == MARK_32) compressed = records.at<quint64>(std::exchange(value, value + 8));
            if (offset == MARK_32) offset = records.at<quint64>(value);
        }

        const Record local(readAt(file, qint64(offset), LOCAL_HEADER_SIZE));
        if (local.mid(0, 4) != "PK\3\4" || local.size() < LOCAL_HEADER_SIZE) return std::nullopt;
        const quint64 dataStart = offset + LOCAL_HEADER_SIZE + local.at<quint16>(26) + local.at<quint16>(28);
        if (compressed > quint64(file.size()) || dataStart + compressed < dataStart) return std::nullopt;
        spans.push_back({offset, dataStart + compressed});
        at += RECORD_SIZE + nameSize + extraSize + commentSize;
    }
    return spans;
}

/// Whether every entry has bytes of its own, all before the central directory.
bool isLaidOutApart(const QString &path, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const auto directory = findDirectory(file);
    auto spans = directory ? spansOf(file, *directory) : std::nullopt;
    if (!spans || qint64(spans->size()) != count) return false;

    std::ranges::sort(*spans, {}, &Span::begin);
    for (std::size_t index = 1; index < spans->size(); ++index)
        if ((*spans)[index].begin < (*spans)[index - 1].end) return false;
    return spans->empty() || spans->back().end <= directory->offset;
}

} // namespace

void ZipReader::Close::operator()(zip *archive) const
{
    zip_discard(archive);
}

std::optional<ZipReader> ZipReader::open(const QString &path)
{
    ZipReader reader;
    // The consistency check compares each entry's own header with its record in the directory.
    reader._archive.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    zip_t *archive = reader._archive.get();
    if (!archive) return std::nullopt;

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (!isLaidOutApart(path, count)) return std::nullopt;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *utf8Name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        zip_stat_t facts;
        if (!utf8Name || zip_stat_index(archive, index, 0, &facts) != 0 || !(facts.valid & ZIP_STAT_SIZE) ||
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
