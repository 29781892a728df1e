#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/clock/Timer.h"

/// One playing of a sound, from its construction to the sound's end; destroying it earlier stops the sound.
/// Hold it in a `std::optional`: `channel.emplace(sound, Playback{.volume = 0.5}, onEnded)` and `channel.reset()`.
class SoundChannel {
public:
    /// `completed` is called when all repeats have been played, never from within the constructor, and may destroy the
    /// channel. With a sound that is not playable, it is called without delay.
    explicit SoundChannel(Sound sound, Playback playback = {}, Clock::Call completed = {});
    ~SoundChannel();
    Q_DISABLE_COPY_MOVE(SoundChannel)

    /// How far into the present repeat the sound is; its length once it has completed.
    Millis position() const { return rest().start; }
    double volume() const { return _playback.volume; }
    void setVolume(double volume);

private:
    Playback rest() const;

    Sound _sound;
    Playback _playback;
    Millis _startedAt;
    AudioOutput::ChannelId _id;
    bool _sounding = false;
    Timer _end;
};
