/*
 * Measures the room left on the disk, and writes and deletes files for the downloads and the
 * unzipping.
 */
#include "lexorin/file/FileUtil.h"

#include "platform/device/Device.h"

#include <QDir>

qint64 FileUtil::room(const QString &folder)
{
    return Device::instance().freeSpace(folder) - RESERVED_SPACE;
}

bool FileUtil::write(const QString &path, const QByteArray &bytes)
{
    return writeWith(path, [&bytes](QFile &file) { return file.write(bytes) == bytes.size(); });
}

bool FileUtil::writeWith(const QString &path, const std::function<bool(QFile &file)> &fill)
{
    QFile file(path);
    // Opening empties an existing file, so a `fill` that fails costs the old content too.
    // Unbuffered, a full disk shows in the count that `write` returns.
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (fill(file)) return true;
    file.remove();
    return false;
}

void FileUtil::removeFolder(const QString &path)
{
    // To QDir an empty path is the working directory.
    if (!path.isEmpty()) QDir(path).removeRecursively();
}
