#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct zip;

struct ZipEntry {
    /// With "/" between its parts, but otherwise as the archive gives it: not yet safe to use as a path.
    QString name;
    bool isFolder = false;
    bool isLink = false;
};

/// Reads a zip file. One thread at a time may use a reader.
class ZipReader {
public:
    /// Nothing when the file is missing or is not a whole zip.
    static std::optional<ZipReader> open(const QString &path);

    /// In the order of the archive's directory.
    const QList<ZipEntry> &entries() const { return _entries; }
    /// An entry's uncompressed bytes; nothing when it is absent, damaged or too large to hold.
    std::optional<QByteArray> read(qsizetype index) const;
    std::optional<QByteArray> read(const QString &name) const;

private:
    struct Close {
        void operator()(zip *archive) const;
    };

    ZipReader() = default;

    std::unique_ptr<zip, Close> _archive;
    QList<ZipEntry> _entries;
};
