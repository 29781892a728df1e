#pragma once

#include "support/Printers.h"

#include <QFile>
#include <QTemporaryDir>

/// A temporary folder for the sound files of a test.
class SoundFolder {
public:
    QString path(const QString &name) const { return _folder.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    }

private:
    QTemporaryDir _folder;
};
