#pragma once

#include "platform/audio/SoundChannel.h"

#include <QStringList>

/// Plays the recording of a word at the voice volume, keeping some tags of `SoundResManager` muted meanwhile.
class RecordingPlayer {
public:
    explicit RecordingPlayer(QStringList mutedTags) : _mutedTags(std::move(mutedTags)) {}
    ~RecordingPlayer() { stop(); }
    Q_DISABLE_COPY_MOVE(RecordingPlayer)

    /// Plays the mp3 file from its start, in place of any earlier one. `ended` runs, after the tags are unmuted, only
    /// if the recording ends by itself; one that cannot be played does so without delay.
    void play(const QString &path, Clock::Call ended = {});
    /// Ends a playing or suspended recording early and unmutes the tags.
    void stop();

    /// Holds a playing recording where it stands; the tags stay muted.
    void suspend();
    /// Lets a suspended recording play on.
    void resume();

    /// False while suspended.
    bool isPlaying() const { return _channel.has_value(); }

private:
    void playFrom(Millis position);

    QStringList _mutedTags;
    Sound _recording;
    Clock::Call _ended;
    std::optional<SoundChannel> _channel;
    std::optional<Millis> _suspendedAt;
};
