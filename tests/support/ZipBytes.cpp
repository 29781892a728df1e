#include "support/ZipBytes.h"

#include <QStringList>
#include <QtEndian>

#include <zlib.h>

namespace {

template <class Integer>
QByteArray littleEndian(qint64 value)
{
    QByteArray bytes(sizeof(Integer), 0);
    qToLittleEndian(Integer(value), bytes.data());
    return bytes;
}

constexpr auto u16 = littleEndian<quint16>;
constexpr auto u32 = littleEndian<quint32>;

/// The fields that an entry's own header and its record in the directory have in common.
QByteArray description(const QByteArray &name, const QByteArray &content, qint64 claimed)
{
    constexpr int VERSION = 20, UTF8_NAME = 0x800, STORED = 0, MIDNIGHT = 0, FIRST_DAY_OF_1980 = 0x21;
    const qint64 checksum = qint64(crc32_z(0, reinterpret_cast<const Bytef *>(content.constData()), content.size()));
    return u16(VERSION) + u16(UTF8_NAME) + u16(STORED) + u16(MIDNIGHT) + u16(FIRST_DAY_OF_1980) + u32(checksum) +
           u32(content.size()) + u32(claimed) + u16(name.size()) + u16(0);
}

struct Entry {
    QByteArray name;
    QByteArray content;
    qint64 claimed;
    qint64 offset;
};

QByteArray withDirectory(const QByteArray &files, const QList<Entry> &entries)
{
    const QByteArray noCommentDiskOrAttributes(10, 0);
    QByteArray directory;
    for (const Entry &entry : entries)
        directory += "PK\1\2" + u16(0) + description(entry.name, entry.content, entry.claimed) +
                     noCommentDiskOrAttributes + u32(entry.offset) + entry.name;
    return files + directory + "PK\5\6" + u32(0) + u16(entries.size()) + u16(entries.size()) + u32(directory.size()) +
           u32(files.size()) + u16(0);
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
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const Entry entry{name->toUtf8(), tail, tail.size(), 0};
        entries.prepend(entry);
        tail = localHeader(entry) + tail;
    }
    for (qint64 offset = 0; Entry & entry : entries) {
        entry.offset = offset;
        offset += localHeader(entry).size();
    }
    return withDirectory(tail, entries);
}
