#pragma once

#include "common/utils/Service.h"
#include "lexorin/resource/SoundTag.h"
#include "platform/audio/SoundChannel.h"

#include <map>

/// All but `PLAY` do nothing to a tag that has completed or was never played.
enum class SoundCommand {
    /// Starts afresh, from the call's start offset.
    PLAY,
    /// Also forgets the position, the mute mark and the callback.
    STOP,
    PAUSE,
    /// Plays from the kept position, with the call's repeat count and volume.
    RESUME,
    /// Plays from the kept position, with the repeat count, volume and mute mark that the tag has stored.
    RESUME_BY_PROPS,
};

enum class SoundStatus { PLAY, PAUSE, STOP };

/// The one player of music and effects, with at most one channel for each `SoundTag`.
/// Music follows the music switch and all else the sound switch. A sound that cannot be played completes at once.
class SoundResManager : public Service<SoundResManager> {
public:
    /// The packaged effects begin with this much silence.
    static constexpr Millis LEAD_IN = 100ms;

    SoundResManager();

    /// Loads the effects of a question's last seconds; the click is built in and needs no loading.
    void preloadAsset();

    /// The sound of every button.
    void click() { controlOnceAssetSound(SoundTag::CLICK, SoundCommand::PLAY); }

    void controlLoopSound(const QString &tag, SoundCommand command, Millis start = 0ms, double volume = 1);
    void controlOnceSound(const QString &tag, SoundCommand command, Millis start = LEAD_IN, double volume = 1);
    /// `callback` runs when the sound ends by itself; `STOP` drops it uncalled.
    void controlOnceSoundWithCallBack(const QString &tag, SoundCommand command, Clock::Call callback,
                                      Millis start = LEAD_IN, double volume = 1);
    /// For the three preloaded tags.
    void controlOnceAssetSound(const QString &tag, SoundCommand command, Millis start = LEAD_IN, double volume = 1);

    /// Sets and stores the tag's volume; this makes a muted tag audible without clearing its mark.
    void controlVol(const QString &tag, double volume = 1);
    /// Makes a change of the switches heard.
    void updateVol();
    void muteSound(const QString &tag);
    void unmuteSound(const QString &tag);

    SoundStatus lookSoundStatus(const QString &tag) const;

    /// The game goes to the background: all falls silent and keeps its position.
    void processDeactivate();
    void processActivate();

private:
    /// All that is known about one tag.
    struct Track {
        /// None until the tag is played, and again once it has completed.
        std::optional<Sound> sound;
        /// None in the background, even while the status is `PLAY`.
        std::optional<SoundChannel> channel;
        SoundStatus status = SoundStatus::STOP;
        /// 0 while there is a channel, so that resuming a playing tag restarts it.
        Millis keptPosition = 0ms;
        int loop = 0;
        double vol = 1;
        bool mute = false;
        Clock::Call callBackFunc;
    };

    void controlSound(const QString &tag, SoundCommand command, const Playback &playback);
    void play(const QString &tag, Track &track, const Playback &playback);
    static void stop(Track &track);
    static void pause(Track &track);
    static void takeDown(Track &track, SoundStatus status, Millis keptPosition);
    void openChannel(const QString &tag, Track &track, Playback playback);
    void complete(const QString &tag);

    std::map<QString, Sound> _assets;
    std::map<QString, Track> _tracks;
    bool _isActive = true;
};
