#pragma once

#include "common/utils/Service.h"
#include "platform/audio/Sound.h"

#include <limits>

/// How a sound is to be played.
struct Playback {
    static constexpr int FOREVER = std::numeric_limits<int>::max();

    Millis start = 0ms;
    /// How often the sound is played again after the first time, each time from its very beginning.
    int repeats = 0;
    double volume = 1;
};

/// Where every `SoundChannel` is heard: the `Speaker` in the game, a fake in tests.
/// An output only follows; positions and endings are kept on the clock, so that nothing ever waits for a device.
class AudioOutput : public Service<AudioOutput> {
public:
    using ChannelId = quint64;

    virtual ~AudioOutput() = default;

private:
    friend class SoundChannel;

    /// A channel has started, or has changed its volume; `rest` is what it has left to play.
    virtual void play(ChannelId channel, const Sound &sound, const Playback &rest) = 0;
    /// A channel was cut short.
    virtual void stop(ChannelId channel) = 0;
    /// A channel has reached its end on the clock. An output that lags behind may still play it out.
    virtual void finish(ChannelId channel) = 0;

    ChannelId _lastChannel = 0;
};
