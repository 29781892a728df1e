#include "lexorin/file/FileUtil.h"

#include <QDir>

bool FileUtil::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) == bytes.size()) return true;
    file.remove();
    return false;
}

void FileUtil::removeFolder(const QString &path)
{
    // To QDir an empty path is the working directory.
    if (!path.isEmpty()) QDir(path).removeRecursively();
}
