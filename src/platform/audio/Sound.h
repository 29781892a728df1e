#pragma once

#include "platform/clock/Clock.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

/// An mp3 of any sample rate, mono or stereo, for a `SoundChannel` to play. Cheap to copy; may be loaded on a worker.
/// Loading only measures it: samples are decoded while they are heard, and never when there is nothing to hear them on.
class Sound {
public:
    /// No sound at all.
    Sound() = default;

    /// Reads the file, or Qt resource, anew at every playing.
    static Sound stream(const QString &path);
    /// Keeps the file, or Qt resource, in memory.
    static Sound preload(const QString &path);

    /// False if the file was missing or is no mp3. Playing such a sound is harmless: it ends at once.
    bool isPlayable() const { return _length > 0ms; }
    Millis length() const { return _length; }
    /// The file's name without folder and suffix.
    QString name() const;

    /// The encoded bytes from their beginning, or null if they cannot be read.
    std::unique_ptr<QIODevice> open() const;

private:
    Sound(QString path, QByteArray bytes);

    QString _path;
    QByteArray _bytes;
    Millis _length = 0ms;
};
