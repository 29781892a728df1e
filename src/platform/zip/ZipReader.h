#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QIODevice;
struct zip;

struct ZipEntry {
    /// With "/" between its parts, but otherwise as the archive gives it: not yet safe to use as a path.
    QString name;
    bool isFolder = false;
    bool isLink = false;
    /// Uncompressed bytes, as the archive claims.
    qint64 size = 0;
};

/// Reads a zip file. One thread at a time may use a reader.
class ZipReader {
public:
    /// Nothing when the file is missing or is not a whole zip: its headers disagree, two entries share bytes, as a
    /// zip made to fill a disk from a few kilobytes does, or the entries that the library would unzip are not those
    /// of the directory that was checked, as in a zip of two directories.
    static std::optional<ZipReader> open(const QString &path);

    /// In the order of the archive's directory.
    const QList<ZipEntry> &entries() const { return _entries; }
    /// An entry's uncompressed bytes; nothing when it is absent, damaged or too large to hold.
    std::optional<QByteArray> read(qsizetype index) const;
    std::optional<QByteArray> read(const QString &name) const;
    /// Writes an entry's uncompressed bytes to `to`, a piece at a time; false when the entry is absent or damaged,
    /// when it holds more or fewer bytes than its size, or when `to` takes less than it is given. Reading stops one
    /// byte past the size, so an entry that lies about it writes no more than that.
    bool copy(qsizetype index, QIODevice &to) const;

private:
    struct Close {
        void operator()(zip *archive) const;
    };

    ZipReader() = default;

    std::unique_ptr<zip, Close> _archive;
    QList<ZipEntry> _entries;
};
