#pragma once

#include "platform/audio/AudioOutput.h"

#include <QThread>

/// The device's default audio output; the entry point just declares one, after the application object.
/// Opening, decoding and mixing happen on a thread of its own, so neither side can stall the other.
/// With no device, or once it has gone, the game plays on in silence; each new sound looks for one again.
class Speaker final : public AudioOutput {
public:
    Speaker();
    ~Speaker() override;

private:
    class Feeder;

    void play(ChannelId channel, const Sound &sound, const Playback &rest) override;
    void stop(ChannelId channel) override;
    void finish(ChannelId channel) override;

    QThread _thread;
    std::unique_ptr<Feeder> _feeder;
};
