/*
 * Reads, writes and gathers whole files in single calls, so that a test can compare a folder with
 * a map.
 */
#pragma once

// Files as tests make and inspect them.

#include <QDirIterator>
#include <QMap>

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

using FileContents = QMap<QString, QByteArray>;

/// Every file below `folder`, by its relative path.
inline FileContents filesIn(const QString &folder)
{
    FileContents files;
    // Hidden and system files count too, but an empty folder leaves no trace in the map.
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        files[QDir(folder).relativeFilePath(path)] = readFile(path);
    }
    return files;
}
