#pragma once

#include "platform/audio/Voice.h"

#include <list>
#include <vector>

/// Adds up the channels that can be heard. A channel at volume 0 has no voice, and so costs nothing.
class Mixer {
public:
    using ChannelId = AudioOutput::ChannelId;

    /// Changes the channel's volume if it has a voice, and otherwise gives it one for `rest`.
    void play(ChannelId channel, const Sound &sound, const Playback &rest);
    /// Fades the channel out.
    void stop(ChannelId channel);
    /// Leaves the channel's voice to play out by itself.
    void finish(ChannelId channel);
    /// Forgets the voices that only fade or play out, for when nothing is being rendered.
    void dropLeftovers();

    bool isSilent() const { return _voices.empty(); }
    /// The next `count` frames, valid until the next call.
    std::span<const StereoFrame> render(size_t count, int sampleRate);

private:
    struct Entry {
        Entry(ChannelId id, const Sound &sound, const Playback &playback) : channel(id), voice(sound, playback) {}

        /// None while the voice fades or plays out.
        std::optional<ChannelId> channel;
        Voice voice;
    };

    std::list<Entry>::iterator find(ChannelId channel);
    void removeEnded();

    std::list<Entry> _voices;
    std::vector<MixFrame> _sum;
    std::vector<StereoFrame> _rendered;
};
