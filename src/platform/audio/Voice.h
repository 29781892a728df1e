#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mp3Decoder.h"

#include <array>
#include <optional>

/// A stereo frame while it is being mixed: on the scale of a `StereoFrame`, but free to exceed it.
struct MixFrame {
    float left = 0;
    float right = 0;
};

/// One sound inside the mixer: decoded bit by bit, repeated without a gap and converted to the mixer's rate.
class Voice {
public:
    Voice(Sound sound, const Playback &playback);

    /// Glides there within a few milliseconds, because a jump would click. At volume 0 the voice is over.
    void setVolume(double volume) { _targetGain = float(volume); }
    void addTo(std::span<MixFrame> mix, int sampleRate);
    bool isOver() const;

private:
    static constexpr int WINDOW = 4;

    StereoFrame nextFrame();
    void decodeMore();

    Sound _sound;
    Millis _start;
    int _repeats;
    float _gain;
    float _targetGain;

    std::optional<Mp3Decoder> _decoder;
    std::array<StereoFrame, 1152> _decoded;
    std::span<const StereoFrame> _unread;
    int _framesPastEnd = 0;

    /// The frames around the moment being played, which lies `_phase` after the second of them.
    std::array<StereoFrame, WINDOW> _window;
    double _phase = WINDOW - 1;
};
