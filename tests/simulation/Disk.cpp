/*
 * Sets up a folder as the whole device, limits what can be written there and searches it for stray
 * files and passwords. The working directory and HOME belong to the process, so the constructor
 * saves both and the destructor puts them back. Whether the disk is full is told by the limit
 * alone: it is there or it is not.
 */
#include "simulation/Disk.h"

#include "lexorin/ini/SOManager.h"
#include "simulation/Diary.h"
#include "support/Files.h"

namespace {

constexpr Millis TIME_TO_NOTICE_ROOM = 6s;

// In UTF-16 "ab" is 61 00 62 00, and 61 00 62 also occurs in the big-endian 00 61 00 62. The text
// must not be empty.
bool holds(const QByteArray &bytes, const QString &text)
{
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), 2 * text.size());
    // Without its last zero byte, the text is found in either byte order.
    return bytes.contains(text.toUtf8()) || bytes.contains(utf16.chopped(1));
}

} // namespace

Disk::Disk(QString root) : _root(std::move(root)), _workingDirBefore(QDir::currentPath()), _homeBefore(qgetenv("HOME"))
{
    QDir().mkpath(storageDir());
    QDir::setCurrent(_root);
    qputenv("HOME", _root.toLocal8Bit());
}

Disk::~Disk()
{
    qputenv("HOME", _homeBefore);
    QDir::setCurrent(_workingDirBefore);
}

void Disk::leaveRoom(int bytes)
{
    // The limit is a total size: a log of 4096 bytes with room for 100 may reach 4196. A log that
    // does not exist yet counts as 0.
    _limit.emplace(QFileInfo(SOManager::filePath(storageDir()) + "-wal").size() + bytes);
}

void Disk::makeRoom()
{
    // Has to be asked before the limit goes. A disk that was not full starts no new time of grace.
    if (isFull()) _soundFrom = Clock::instance().elapsed() + TIME_TO_NOTICE_ROOM;
    _limit.reset();
}

bool Disk::mayLackWrites() const
{
    return isFull() || Clock::instance().elapsed() < _soundFrom;
}

void Disk::keepAsItIs(const std::function<void()> &endGame)
{
    const bool wasFull = isFull();
    // Lifted so that neither the closing game nor the writing back below is refused.
    _limit.reset();

    FileContents files;
    for (const QFileInfo &file : QDir(storageDir()).entryInfoList(QDir::Files))
        files[file.filePath()] = readFile(file.filePath());
    endGame();
    for (const auto &[path, bytes] : files.asKeyValueRange())
        writeFile(path, bytes);

    // Whatever room was left before, the disk is now entirely full.
    if (wasFull) fill();
}

void Disk::inspect(const QStringList &passwords) const
{
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator entries(_root, everything, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString path = entries.next();
        if (path == aroundStorage() || path == storageDir()) continue;
        // The slash keeps a neighbour whose name merely begins like the storage folder from
        // passing as part of it. Folders are held to this as well, before they are skipped.
        if (!path.startsWith(storageDir() + '/')) violation(path + " was written outside the storage folder");
        if (entries.fileInfo().isDir()) continue;

        const QByteArray bytes = readFile(path);
        for (const QString &password : passwords)
            if (holds(bytes, password)) violation(path + " holds the password " + password);
    }
}
