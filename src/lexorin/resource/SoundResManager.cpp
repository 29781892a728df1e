/*
 * Turns commands on named sounds into channels. The control methods pack their arguments into a
 * `Playback` for `controlSound`, which finds the tag's `Track` and hands it to `play`, `stop`,
 * `pause` or `openChannel`. A `Track` outlives its channel: a pause or the background drops the
 * channel and keeps a position, from which a resume opens a new one. Only `complete` erases a
 * `Track`, just before it runs the callback.
 */
#include "lexorin/resource/SoundResManager.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/resource/AssetPath.h"

namespace {

constexpr Millis CLICK_START = 50ms;
constexpr double CLICK_VOLUME = 0.8;

/// `volume` under the switch that the tag follows.
double switched(const QString &tag, double volume)
{
    // Stored volumes leave the switch out, so that `updateVol` can apply it afresh: a click stored
    // at 0.8 plays at 0.8 * `soundVol`, while "BGM2" takes `musicVol`.
    const Setting &setting = SOManager::instance().setting();
    return volume * (tag.contains("BGM") ? setting.musicVol : setting.soundVol);
}

} // namespace

SoundResManager::SoundResManager() : _assets{{SoundTag::CLICK, Sound::preload(":/builtin/Ding0.mp3")}} {}

// Until this has run, `play` finds no entry for these tags and streams them from the package.
void SoundResManager::preloadAsset()
{
    for (const QString tag : {SoundTag::LAST_SECONDS, SoundTag::TIME_UP})
        _assets[tag] = Sound::preload(packagedSoundPath(tag));
}

void SoundResManager::controlLoopSound(const QString &tag, SoundCommand command, Millis start, double volume)
{
    controlSound(tag, command, {start, Playback::FOREVER, volume});
}

void SoundResManager::controlOnceSound(const QString &tag, SoundCommand command, Millis start, double volume)
{
    controlSound(tag, command, {start, 0, volume});
}

void SoundResManager::controlOnceSoundWithCallBack(const QString &tag, SoundCommand command, Clock::Call callback,
                                                   Millis start, double volume)
{
    // Stored before the command, because a sound that cannot be played completes at once and would
    // find no callback. `PLAY` leaves the field alone.
    _tracks[tag].callBackFunc = std::move(callback);
    controlOnceSound(tag, command, start, volume);
}

void SoundResManager::controlOnceAssetSound(const QString &tag, SoundCommand command, Millis start, double volume)
{
    // The click ignores the caller's `start`; at the default volume it is stored at 1 * 0.8 = 0.8.
    if (tag == SoundTag::CLICK)
        controlOnceSound(tag, command, CLICK_START, volume * CLICK_VOLUME);
    else
        controlOnceSound(tag, command, start, volume);
}

void SoundResManager::controlVol(const QString &tag, double volume)
{
    Track &track = _tracks[tag];
    track.vol = volume;
    if (track.channel) track.channel->setVolume(switched(tag, volume));
}

void SoundResManager::updateVol()
{
    for (const auto &[tag, track] : _tracks)
        controlVol(tag, track.vol);
}

// Leaves `vol` as it is, so that `unmuteSound` can bring it back.
void SoundResManager::muteSound(const QString &tag)
{
    Track &track = _tracks[tag];
    track.mute = true;
    if (track.channel) track.channel->setVolume(0);
}

void SoundResManager::unmuteSound(const QString &tag)
{
    Track &track = _tracks[tag];
    track.mute = false;
    controlVol(tag, track.vol);
}

SoundStatus SoundResManager::lookSoundStatus(const QString &tag) const
{
    const auto found = _tracks.find(tag);
    return found == _tracks.end() ? SoundStatus::STOP : found->second.status;
}

void SoundResManager::processDeactivate()
{
    _isActive = false;
    for (auto &[tag, track] : _tracks) {
        if (!track.channel) continue;
        // The status stays `PLAY`, by which `processActivate` knows what to reopen. Paused tracks
        // have no channel, so their kept position is not touched.
        track.keptPosition = track.channel->position();
        track.channel.reset();
    }
}

void SoundResManager::processActivate()
{
    _isActive = true;
    // Relies on an earlier `processDeactivate`: a track that still has its channel keeps position
    // 0 and would start over.
    for (const auto &[tag, track] : _tracks)
        if (track.status == SoundStatus::PLAY) controlSound(tag, SoundCommand::RESUME_BY_PROPS, {});
}

void SoundResManager::controlSound(const QString &tag, SoundCommand command, const Playback &playback)
{
    Track &track = _tracks[tag];
    // The lookup may just have made an empty `Track`, which has no sound to act on and still reads
    // as `STOP`.
    if (command != SoundCommand::PLAY && !track.sound) return;

    switch (command) {
    case SoundCommand::PLAY: return play(tag, track, playback);
    case SoundCommand::STOP: return stop(track);
    case SoundCommand::PAUSE: return pause(track);
    // The call's repeats and volume are not stored, so a later `RESUME_BY_PROPS` uses the ones
    // that `PLAY` and `controlVol` left.
    case SoundCommand::RESUME: return openChannel(tag, track, {track.keptPosition, playback.repeats, playback.volume});
    case SoundCommand::RESUME_BY_PROPS:
        return openChannel(tag, track, {track.keptPosition, track.loop, track.mute ? 0 : track.vol});
    }
}

void SoundResManager::play(const QString &tag, Track &track, const Playback &playback)
{
    const auto preloaded = _assets.find(tag);
    track.sound = preloaded != _assets.end() ? preloaded->second : Sound::stream(packagedSoundPath(tag));
    track.loop = playback.repeats;
    track.vol = playback.volume;
    track.mute = false;
    // In the background the track is only marked as playing; `processActivate` opens its channel
    // later, from position 0, with the loop and volume stored above.
    if (_isActive)
        openChannel(tag, track, playback);
    else
        takeDown(track, SoundStatus::PLAY, 0ms);
}

void SoundResManager::stop(Track &track)
{
    // The sound itself stays, so a `RESUME` after `STOP` plays from 0.
    takeDown(track, SoundStatus::STOP, 0ms);
    track.mute = false;
    track.callBackFunc = nullptr;
}

// A second `PAUSE` is ignored: with the channel gone it would overwrite the kept position with 0.
void SoundResManager::pause(Track &track)
{
    // A tag that the background has taken down has no channel to ask, and so will start over.
    if (track.status != SoundStatus::PAUSE)
        takeDown(track, SoundStatus::PAUSE, track.channel ? track.channel->position() : 0ms);
}

void SoundResManager::takeDown(Track &track, SoundStatus status, Millis keptPosition)
{
    track.channel.reset();
    track.status = status;
    track.keptPosition = keptPosition;
}

void SoundResManager::openChannel(const QString &tag, Track &track, Playback playback)
{
    // Resets `keptPosition`, which the caller has already copied into `playback`.
    takeDown(track, SoundStatus::PLAY, 0ms);
    playback.volume = switched(tag, playback.volume);
    track.channel.emplace(*track.sound, playback, [this, tag] { complete(tag); });
}

void SoundResManager::complete(const QString &tag)
{
    // Forgotten before the call, so that a callback that plays the same tag again keeps its new play.
    const auto track = _tracks.find(tag);
    if (track == _tracks.end()) return;
    const Clock::Call callback = std::move(track->second.callBackFunc);
    _tracks.erase(track);
    if (callback) callback();
}
