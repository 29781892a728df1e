#pragma once

#include "platform/zip/ZipReader.h"

#include <QSet>

/// Writes the entries of a zip into a folder, one by one, and never anything outside it.
/// A folder that has an entry loses its old content, but nothing that this zip has brought. Links are passed over.
/// An empty file, such as a marker, that stands where an entry needs a folder is deleted.
class Extraction {
public:
    /// Nothing, and nothing written, when the file is not a sound zip or its entries, less the files that they
    /// replace, would not leave the disk's reserve free (`FileUtil::RESERVED_SPACE`).
    static std::optional<Extraction> prepare(const QString &zipPath, const QString &target);

    qsizetype total() const { return _zip.entries().size(); }
    qsizetype done() const { return _done; }
    bool isComplete() const { return _done == total(); }

    /// Takes up to `count` more entries; false at one that cannot be read or written, that holds other than the
    /// bytes it claims, or that would leave the target.
    bool advance(qsizetype count);

private:
    Extraction(ZipReader zip, const QString &target);

    std::optional<QString> resolve(const ZipEntry &entry) const;
    bool extract(qsizetype index);
    void emptyFoldersDownTo(const QString &path);
    void makeWayForFolders(const QString &path);

    ZipReader _zip;
    QString _target;
    QSet<QString> _foldersToEmpty;
    qsizetype _done = 0;
};
