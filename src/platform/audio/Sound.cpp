/*
 * Measures an mp3 once when it is loaded, then opens its encoded bytes anew for each reader, from
 * memory if they were kept and from the path otherwise.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mp3Decoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {

std::unique_ptr<QIODevice> openFile(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    return !path.isEmpty() && file->open(QIODevice::ReadOnly) ? std::move(file) : nullptr;
}

} // namespace

Sound::Sound(QString path, QByteArray bytes) : _path(std::move(path)), _bytes(std::move(bytes))
{
    // Relies on the path and bytes being set already. A source that cannot be opened or decoded
    // measures 0, which makes the sound unplayable.
    _length = Mp3Decoder(open()).measure();
}

Sound Sound::stream(const QString &path)
{
    return {path, {}};
}

Sound Sound::preload(const QString &path)
{
    const auto file = openFile(path);
    return {path, file ? file->readAll() : QByteArray()};
}

QString Sound::name() const
{
    return QFileInfo(_path).completeBaseName();
}

std::unique_ptr<QIODevice> Sound::open() const
{
    if (_bytes.isEmpty()) return openFile(_path);
    auto buffer = std::make_unique<QBuffer>();
    // The buffer shares the bytes by reference count, so it may outlive this `Sound`.
    buffer->setData(_bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}
