#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// An uncompressed zip of these names and contents, in this order. Names go in unchecked, hostile ones too;
/// one that ends in "/" is a folder.
QByteArray zipBytes(const QList<std::pair<QString, QByteArray>> &entries);

/// The same of one entry, whose headers agree in claiming `claimed` bytes, whatever it holds.
QByteArray zipClaiming(const QString &name, const QByteArray &content, qint64 claimed);

/// A zip whose entries share their bytes, as one that fills a disk from a few kilobytes does: each entry's data is
/// the header and data of the next, and the last holds `content`. Every header agrees with the directory.
QByteArray overlappingZip(const QStringList &names, const QByteArray &content);

/// How an ordinary archiver lays out a zip that the library's own consistency check refuses.
enum class ZipLayout {
    /// Sizes and checksum follow the data, and the entry's own header leaves all three zero: macOS's Archive Utility.
    SizesAfterData,
    /// The same, but the header gives the uncompressed size: libarchive (bsdtar, GNOME Files).
    CompressedSizeAfterData,
    /// Zip64 sizes in every header, and a folder's header needs another version than its record says: Info-ZIP's
    /// "zip -fz".
    Zip64Everywhere,
    /// Names in the Big5 code page, and for each name that is not plain ASCII a Unicode Path field that gives its
    /// UTF-8: archivers on a Traditional-Chinese Windows.
    CodePageNamesWithUnicodePaths,
};

/// A zip of these names and contents laid out the way `layout` says, files deflated and folders stored.
QByteArray zipLaidOut(ZipLayout layout, const QList<std::pair<QString, QByteArray>> &entries);

/// Two directories of the same entries, in the same order, each entry with its sizes after its data. The last one,
/// whose end record ends the file, lays the entries apart. The first, whose end record comes before it, lets every
/// entry run over those after it to the end of a tail of `tailSize` bytes, so that a reader that takes it unzips
/// about `tailSize` bytes for each entry.
QByteArray twoDirectoriesZip(const QStringList &names, qint64 tailSize);
