/*
 * Has libzip write the entries to a file in a temporary folder and returns that file's bytes; the
 * folder vanishes with the call.
 */
#include "support/ZipBuilder.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

QByteArray makeZip(const QList<ZipItem> &items)
{
    // A symbolic link's Unix mode goes in the upper 16 bits of the attributes.
    constexpr zip_uint32_t LINK_ATTRIBUTES = 0120777U << 16;

    const QTemporaryDir folder;
    QFile file(folder.filePath("made.zip"));
    zip_t *archive = zip_open(qPrintable(file.fileName()), ZIP_CREATE, nullptr);
    for (const ZipItem &item : items) {
        zip_source_t *source = zip_source_buffer(archive, item.content.constData(), item.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, item.name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) qFatal("%s: %s", item.name.constData(), zip_strerror(archive));
        zip_set_file_compression(archive, index, item.isDeflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        if (item.isLink) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, LINK_ATTRIBUTES);
    }
    // Reads the item buffers, which libzip has not copied, so `items` must live until here.
    zip_close(archive);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
