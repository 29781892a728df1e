#include "lexorin/file/Extraction.h"

#include "lexorin/file/FileUtil.h"

#include <QDir>

std::optional<Extraction> Extraction::prepare(const QString &zipPath, const QString &target)
{
    auto zip = ZipReader::open(zipPath);
    if (!zip) return std::nullopt;
    Extraction extraction(std::move(*zip), target);
    // The sizes that the entries claim, to which the writing holds each of them, less the files that they replace: an
    // update unzipped over the old pack needs room only for what it adds.
    const qint64 room = FileUtil::room(target);
    qint64 needed = 0;
    QSet<QString> replaced;
    for (const ZipEntry &entry : extraction._zip.entries()) {
        if (entry.isFolder || entry.isLink) continue;
        const auto path = extraction.resolve(entry);
        const QFileInfo old(path.value_or(QString()));
        const qint64 freed = path && old.isFile() && !replaced.contains(*path) ? old.size() : 0;
        if (path) replaced += *path;
        if (entry.size - freed > room - needed) return std::nullopt;
        needed += entry.size - freed;
    }
    if (needed > room) return std::nullopt;
    return extraction;
}

Extraction::Extraction(ZipReader zip, const QString &target) : _zip(std::move(zip)), _target(QDir::cleanPath(target))
{
    for (const ZipEntry &entry : _zip.entries())
        if (const auto path = entry.isFolder && !entry.isLink ? resolve(entry) : std::nullopt) _foldersToEmpty += *path;
    _foldersToEmpty -= _target;
}

bool Extraction::advance(qsizetype count)
{
    for (const qsizetype end = std::min(_done + count, total()); _done < end; ++_done)
        if (!extract(_done)) return false;
    return true;
}

std::optional<QString> Extraction::resolve(const ZipEntry &entry) const
{
    const bool isAbsolute = entry.name.startsWith('/') || entry.name.mid(1, 2) == ":/";
    const QString path = QDir::cleanPath(_target + '/' + entry.name);
    if (isAbsolute || (path != _target && !path.startsWith(_target + '/'))) return std::nullopt;
    return path;
}

bool Extraction::extract(qsizetype index)
{
    const ZipEntry &entry = _zip.entries()[index];
    const auto path = resolve(entry);
    if (!path) return false;
    if (entry.isLink) return true;

    emptyFoldersDownTo(*path);
    makeWayForFolders(entry.isFolder ? *path + '/' : *path);
    if (entry.isFolder) return QDir().mkpath(*path);
    return *path != _target && FileUtil::writeWith(*path, [&](QFile &file) { return _zip.copy(index, file); });
}

// A folder's entry may come after its files, so it is emptied by whichever entry reaches it first.
void Extraction::emptyFoldersDownTo(const QString &path)
{
    for (QString folder = path; folder != _target; folder.truncate(folder.lastIndexOf('/')))
        if (_foldersToEmpty.remove(folder)) FileUtil::removeFolder(folder);
}

// An empty file where the entry needs a folder, such as the marker that an earlier pack's tag put there, gives way.
// The folders are those of `path` before its last "/".
void Extraction::makeWayForFolders(const QString &path)
{
    for (QString folder = _target; folder.size() < path.size();
         folder = path.left(path.indexOf('/', folder.size() + 1)))
        if (const QFileInfo file(folder); file.isFile() && file.size() == 0) QFile::remove(folder);
}
