/*
 * Resamples one sound into a shared mix through a four-frame window that slides over the decoded
 * stream. `addTo` pulls frames from `nextFrame`, which has `decodeMore` refill the block when it
 * runs out.
 */
#include "platform/audio/Voice.h"

#include <algorithm>

namespace {

constexpr std::chrono::duration<float> GLIDE = 5ms;

/// The Catmull-Rom curve through four successive samples, at `t` from 0 (at `b`) to 1 (at `c`).
float interpolate(float a, float b, float c, float d, float t)
{
    return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

// A sound entered partway fades in from 0, since its first frame may be far from silence.
Voice::Voice(Sound sound, const Playback &playback)
    : _sound(std::move(sound)), _start(playback.start), _repeats(playback.repeats),
      _gain(playback.start > 0ms ? 0 : float(playback.volume)), _targetGain(float(playback.volume))
{}

void Voice::addTo(std::span<MixFrame> mix, int sampleRate)
{
    if (!_decoder) _decoder.emplace(_sound.open()).seek(_start);
    // At rate 0 `_phase` would stand still for ever, so such a voice ends at once.
    if (_decoder->sampleRate() == 0) _framesPastEnd = WINDOW;

    const double step = double(_decoder->sampleRate()) / sampleRate;
    const float gainStep = 1 / (GLIDE.count() * float(sampleRate));
    for (MixFrame &frame : mix) {
        // `_phase` starts at 3, so the first pass pulls three frames and leaves the sound's first
        // one second in the window.
        for (; _phase >= 1; --_phase)
            _window = {_window[1], _window[2], _window[3], nextFrame()};
        if (isOver()) return;

        const auto &[a, b, c, d] = _window;
        // At 48000 Hz the gain moves by at most 1/240 a frame.
        _gain = std::clamp(_targetGain, _gain - gainStep, _gain + gainStep);
        frame.left += _gain * interpolate(a.left, b.left, c.left, d.left, float(_phase));
        frame.right += _gain * interpolate(a.right, b.right, c.right, d.right, float(_phase));
        _phase += step;
    }
}

bool Voice::isOver() const
{
    return _framesPastEnd >= WINDOW || (_targetGain == 0 && (_gain == 0 || !_decoder));
}

StereoFrame Voice::nextFrame()
{
    if (_unread.empty() && _framesPastEnd == 0) decodeMore();
    if (_unread.empty()) {
        // Silent frames push the last real ones through the window before the voice ends.
        ++_framesPastEnd;
        return {};
    }
    return std::exchange(_unread, _unread.subspan(1)).front();
}

void Voice::decodeMore()
{
    size_t count = _decoder->read(_decoded);
    if (count == 0 && _repeats > 0) {
        --_repeats;
        _decoder->seek(0ms);
        count = _decoder->read(_decoded);
    }
    _unread = std::span(_decoded).first(count);
}
