#include "support/ZipBytes.h"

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
QByteArray description(const QByteArray &name, const QByteArray &content)
{
    constexpr int VERSION = 20, UTF8_NAME = 0x800, STORED = 0, MIDNIGHT = 0, FIRST_DAY_OF_1980 = 0x21;
    const qint64 checksum = qint64(crc32_z(0, reinterpret_cast<const Bytef *>(content.constData()), content.size()));
    return u16(VERSION) + u16(UTF8_NAME) + u16(STORED) + u16(MIDNIGHT) + u16(FIRST_DAY_OF_1980) + u32(checksum) +
           u32(content.size()) + u32(content.size()) + u16(name.size()) + u16(0);
}

} // namespace

QByteArray zipBytes(const QList<std::pair<QString, QByteArray>> &entries)
{
    const QByteArray noCommentDiskOrAttributes(10, 0);
    QByteArray files;
    QByteArray directory;
    for (const auto &[path, content] : entries) {
        const QByteArray name = path.toUtf8();
        const QByteArray fields = description(name, content);
        directory += "PK\1\2" + u16(0) + fields + noCommentDiskOrAttributes + u32(files.size()) + name;
        files += "PK\3\4" + fields + name + content;
    }
    return files + directory + "PK\5\6" + u32(0) + u16(entries.size()) + u16(entries.size()) + u32(directory.size()) +
           u32(files.size()) + u16(0);
}
