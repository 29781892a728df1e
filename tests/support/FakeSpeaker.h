#pragma once

#include "platform/audio/AudioOutput.h"

#include <QStringList>

/// An audio output that decodes nothing and tells what would be heard. Sounds go by their names, such as "BGM1".
class FakeSpeaker final : public AudioOutput {
public:
    /// The sounds that are running, even at volume 0, oldest first.
    QStringList playing() const;
    /// Those of them whose volume is above 0.
    QStringList audible() const;
    /// The volume of a running sound.
    std::optional<double> volumeOf(const QString &name) const;
    /// Where in a running sound its channel began.
    std::optional<Millis> startOf(const QString &name) const;

    /// Every sound started or resumed since the last `takeStarted()`, in order.
    const QStringList &started() const { return _started; }
    QStringList takeStarted() { return std::exchange(_started, {}); }

private:
    struct Channel {
        QString name;
        Millis start;
        double volume;
    };

    void play(ChannelId channel, const Sound &sound, const Playback &rest) override;
    void stop(ChannelId channel) override { _channels.erase(channel); }
    void finish(ChannelId channel) override { _channels.erase(channel); }
    const Channel *find(const QString &name) const;

    std::map<ChannelId, Channel> _channels;
    QStringList _started;
};
