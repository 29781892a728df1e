#include "platform/zip/ZipReader.h"

#include <QFile>

#include <zip.h>

#include <algorithm>

namespace {

// An entry is held in memory whole, and a few bytes of zip can claim any size.
constexpr zip_uint64_t LARGEST_ENTRY = 256 << 20;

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

} // namespace

void ZipReader::Close::operator()(zip *archive) const
{
    zip_discard(archive);
}

std::optional<ZipReader> ZipReader::open(const QString &path)
{
    ZipReader reader;
    reader._archive.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr));
    zip_t *archive = reader._archive.get();
    if (!archive) return std::nullopt;

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *utf8Name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (!utf8Name) return std::nullopt;
        // Some Windows archivers write their own separator.
        const QString name = QString::fromUtf8(utf8Name).replace('\\', '/');
        reader._entries.append({name, name.endsWith('/'), isLink(archive, index)});
    }
    return reader;
}

std::optional<QByteArray> ZipReader::read(qsizetype index) const
{
    zip_stat_t facts;
    if (zip_stat_index(_archive.get(), index, 0, &facts) != 0 || facts.size > LARGEST_ENTRY) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(zip_fopen_index(_archive.get(), index, 0),
                                                                  zip_fclose);
    if (!file) return std::nullopt;

    QByteArray bytes(qsizetype(facts.size), Qt::Uninitialized);
    if (zip_fread(file.get(), bytes.data(), facts.size) != bytes.size()) return std::nullopt;
    // The checksum is compared only by a read that meets the entry's end.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ZipReader::read(const QString &name) const
{
    const auto entry = std::ranges::find(_entries, name, &ZipEntry::name);
    return entry == _entries.end() ? std::nullopt : read(entry - _entries.begin());
}
