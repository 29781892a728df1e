#pragma once

#include <QString>

#include <functional>

class QFile;

/// Writing and deleting in the data folder.
namespace FileUtil {

/// Space that downloads and unzipping leave free, so that the store and the system can still write.
constexpr qint64 RESERVED_SPACE = qint64(100) << 20;

/// Bytes that may still be written below `folder`, which need not exist yet, without eating into the reserve;
/// negative when the reserve is short already.
qint64 room(const QString &folder);

/// Replaces the file, creating the folders on its way. A write that fails leaves no part of it behind.
bool write(const QString &path, const QByteArray &bytes);
/// The same, with the content written by `fill`, which says whether it succeeded.
bool writeWith(const QString &path, const std::function<bool(QFile &file)> &fill);

/// Deletes a folder with its content, as far as that is possible. An empty path names nothing.
void removeFolder(const QString &path);

} // namespace FileUtil
