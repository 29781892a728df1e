#pragma once

#include <QString>

/// Writing and deleting in the data folder.
namespace FileUtil {

/// Replaces the file, creating the folders on its way. A write that fails leaves no part of it behind.
bool write(const QString &path, const QByteArray &bytes);

/// Deletes a folder with its content, as far as that is possible. An empty path names nothing.
void removeFolder(const QString &path);

} // namespace FileUtil
