/*
 * Adds the voices up frame by frame and limits only the finished sum to 16 bits. An entry outlives
 * its channel: `stop` and `finish` merely detach the id, and the voice goes once it is over or
 * leftovers are dropped.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// A sum of 40000 becomes 32767; a plain conversion to 16 bits would wrap it to a negative sample,
// heard as a crackle.
qint16 saturate(float sample)
{
    using Limits = std::numeric_limits<qint16>;
    return qint16(std::lrint(std::clamp<float>(sample, Limits::min(), Limits::max())));
}

} // namespace

void Mixer::play(ChannelId channel, const Sound &sound, const Playback &rest)
{
    // Muting detaches the voice, so raising the volume later starts a new one from the `rest`
    // given then.
    if (rest.volume <= 0)
        stop(channel);
    else if (const auto entry = find(channel); entry != _voices.end())
        entry->voice.setVolume(rest.volume);
    else
        _voices.emplace_back(channel, sound, rest);
}

void Mixer::stop(ChannelId channel)
{
    const auto entry = find(channel);
    if (entry == _voices.end()) return;
    // Without its id the entry can no longer be found, so a later `play` cannot revive the fading
    // voice.
    entry->channel.reset();
    entry->voice.setVolume(0);
    removeEnded();
}

void Mixer::finish(ChannelId channel)
{
    if (const auto entry = find(channel); entry != _voices.end()) entry->channel.reset();
}

void Mixer::dropLeftovers()
{
    _voices.remove_if([](const Entry &entry) { return !entry.channel; });
}

std::span<const StereoFrame> Mixer::render(size_t count, int sampleRate)
{
    _sum.assign(count, {});
    for (Entry &entry : _voices)
        entry.voice.addTo(_sum, sampleRate);
    removeEnded();

    _rendered.resize(count);
    std::ranges::transform(_sum, _rendered.begin(), [](MixFrame frame) {
        return StereoFrame{saturate(frame.left), saturate(frame.right)};
    });
    return _rendered;
}

std::list<Mixer::Entry>::iterator Mixer::find(ChannelId channel)
{
    // An entry without a channel equals no id and is never matched.
    return std::ranges::find(_voices, std::optional(channel), &Entry::channel);
}

void Mixer::removeEnded()
{
    _voices.remove_if([](const Entry &entry) { return entry.voice.isOver(); });
}
