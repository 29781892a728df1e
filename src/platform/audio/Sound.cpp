#include "platform/audio/Sound.h"

#include "platform/audio/Mp3Decoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

Sound::Sound(QString path, QByteArray bytes) : _path(std::move(path)), _bytes(std::move(bytes))
{
    _length = Mp3Decoder(open()).measure();
}

Sound Sound::stream(const QString &path)
{
    return {path, {}};
}

Sound Sound::preload(const QString &path)
{
    QFile file(path);
    return {path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()};
}

QString Sound::name() const
{
    return QFileInfo(_path).completeBaseName();
}

std::unique_ptr<QIODevice> Sound::open() const
{
    std::unique_ptr<QIODevice> source;
    if (_bytes.isEmpty()) {
        source = std::make_unique<QFile>(_path);
    } else {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(_bytes);
        source = std::move(buffer);
    }
    return source->open(QIODevice::ReadOnly) ? std::move(source) : nullptr;
}
