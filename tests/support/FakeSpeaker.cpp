/*
 * Keeps a table of running channels in place of real sound, and answers questions about them by
 * sound name. Stopping or finishing a channel removes its entry, so playing it again counts as a
 * new start.
 */
#include "support/FakeSpeaker.h"

QStringList FakeSpeaker::playing() const
{
    QStringList names;
    for (const auto &[id, channel] : _channels)
        names << channel.name;
    return names;
}

QStringList FakeSpeaker::audible() const
{
    QStringList names;
    for (const auto &[id, channel] : _channels)
        if (channel.volume > 0) names << channel.name;
    return names;
}

std::optional<double> FakeSpeaker::volumeOf(const QString &name) const
{
    const Channel *channel = find(name);
    return channel ? std::optional(channel->volume) : std::nullopt;
}

std::optional<Millis> FakeSpeaker::startOf(const QString &name) const
{
    const Channel *channel = find(name);
    return channel ? std::optional(channel->start) : std::nullopt;
}

void FakeSpeaker::play(ChannelId channel, const Sound &sound, const Playback &rest)
{
    // A channel that is already running keeps its name and start and takes only the new volume, so
    // a fade adds nothing to the list of started sounds.
    const auto [entry, isNew] = _channels.try_emplace(channel, Channel{sound.name(), rest.start, rest.volume});
    entry->second.volume = rest.volume;
    if (isNew) _started << sound.name();
}

const FakeSpeaker::Channel *FakeSpeaker::find(const QString &name) const
{
    // If two channels run the same sound, the first in the order of their ids is found.
    for (const auto &[id, channel] : _channels)
        if (channel.name == name) return &channel;
    return nullptr;
}
