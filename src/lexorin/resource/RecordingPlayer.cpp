/*
 * Plays a recording while the tagged sounds are muted. Suspending swaps the channel for a saved
 * position and keeps the mutes; resuming opens a new channel from there, and stopping or reaching
 * the end lifts them.
 */
#include "lexorin/resource/RecordingPlayer.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/resource/SoundResManager.h"

void RecordingPlayer::play(const QString &path, Clock::Call ended)
{
    for (const QString &tag : _mutedTags)
        SoundResManager::instance().muteSound(tag);
    _recording = Sound::stream(path);
    _ended = std::move(ended);
    playFrom(0ms);
}

void RecordingPlayer::stop()
{
    // An idle stop must not unmute tags that play has not muted.
    if (!_channel && !_suspendedAt) return;
    _channel.reset();
    _suspendedAt.reset();
    for (const QString &tag : _mutedTags)
        SoundResManager::instance().unmuteSound(tag);
}

void RecordingPlayer::suspend()
{
    if (!_channel) return;
    _suspendedAt = _channel->position();
    _channel.reset();
}

void RecordingPlayer::resume()
{
    if (_suspendedAt) playFrom(*_suspendedAt);
}

void RecordingPlayer::playFrom(Millis position)
{
    _suspendedAt.reset();
    const Playback playback{.start = position, .volume = SOManager::instance().setting().voiceVol};
    _channel.emplace(_recording, playback, [this, ended = _ended] {
        // Unmutes before the callback runs, so that ended can start another recording with its own
        // mutes.
        stop();
        if (ended) ended();
    });
}
