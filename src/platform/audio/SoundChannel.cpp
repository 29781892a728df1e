/*
 * Times one playing by the clock: position and ending follow from the start time and the sound's
 * length, while the output is merely told of changes. `_sounding` says whether the output still
 * has to hear of an end.
 */
#include "platform/audio/SoundChannel.h"

SoundChannel::SoundChannel(Sound sound, Playback playback, Clock::Call completed)
    : _sound(std::move(sound)), _playback(playback), _startedAt(Clock::instance().elapsed()),
      _id(++AudioOutput::instance()._lastChannel), _sounding(_sound.isPlayable())
{
    _playback.start = std::clamp(_playback.start, 0ms, _sound.length());
    if (_sounding) AudioOutput::instance().play(_id, _sound, _playback);
    if (_sounding && _playback.repeats == Playback::FOREVER) return;

    // A 1000 ms sound started at 300 ms with 2 repeats lasts 700 + 2000 = 2700 ms.
    const Millis duration = _sound.length() - _playback.start + _sound.length() * _playback.repeats;
    _end.start(duration, [this, completed = std::move(completed)] {
        // Clearing `_sounding` first keeps the destructor from also calling `stop`. `completed`
        // comes last because it may destroy this channel.
        if (std::exchange(_sounding, false)) AudioOutput::instance().finish(_id);
        if (completed) completed();
    });
}

SoundChannel::~SoundChannel()
{
    if (_sounding) AudioOutput::instance().stop(_id);
}

void SoundChannel::setVolume(double volume)
{
    _playback.volume = volume;
    if (_sounding) AudioOutput::instance().play(_id, _sound, rest());
}

Playback SoundChannel::rest() const
{
    const Playback nothing{_sound.length(), 0, _playback.volume};
    // Also keeps a sound of length 0 away from the divisions below.
    if (!_sounding) return nothing;

    const Millis played = _playback.start + Clock::instance().elapsed() - _startedAt;
    // With that same sound, 1900 ms after the start `played` is 2200: two rounds are done, the
    // position is 200 ms and no repeats are left.
    const auto rounds = int(played / _sound.length());
    if (rounds > _playback.repeats) return nothing;
    const int repeats = _playback.repeats == Playback::FOREVER ? Playback::FOREVER : _playback.repeats - rounds;
    return {played % _sound.length(), repeats, _playback.volume};
}
