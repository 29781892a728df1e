#include "lexorin/file/Extraction.h"

#include "lexorin/file/FileUtil.h"

#include <QDir>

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
    if (entry.isFolder) return QDir().mkpath(*path);
    const auto bytes = *path == _target ? std::nullopt : _zip.read(index);
    return bytes && FileUtil::write(*path, *bytes);
}

// A folder's entry may come after its files, so it is emptied by whichever entry reaches it first.
void Extraction::emptyFoldersDownTo(const QString &path)
{
    for (QString folder = path; folder != _target; folder.truncate(folder.lastIndexOf('/')))
        if (_foldersToEmpty.remove(folder)) FileUtil::removeFolder(folder);
}
