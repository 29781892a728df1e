/*
 * Checks the sound player's state for each tag: its status, position, stored volume, mute mark and
 * end callback. The tests send commands to the player, move the manual clock, and compare the
 * status that the player reports with what the fake speaker really plays. The two can differ: in
 * the background a tag may count as playing while the speaker is silent.
 */
#include "SoundFixture.h"

using namespace SoundTag;
using enum SoundCommand;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SoundResManagerTest = SoundFixture;

// Runs the table on a single tag, so each round has to bring the tag back to the state of one
// never played before the next round starts.
TEST_F(SoundResManagerTest, EachCommandInEachState)
{
    enum State { NeverPlayed, Stopped, Playing, TakenDown, Paused };
    const auto reach = [this](State state, const QString &tag) {
        if (state == NeverPlayed) return;
        sounds.controlLoopSound(tag, PLAY);
        clock.advance(2s);
        if (state == Stopped) sounds.controlLoopSound(tag, STOP);
        if (state == Paused) sounds.controlLoopSound(tag, PAUSE);
        if (state == TakenDown) sounds.processDeactivate();
    };

    struct Case {
        State state;
        SoundCommand command;
        SoundStatus status;
        /// Where the music plays from: at once, or else when it is next resumed.
        std::optional<Millis> from;
    };
    constexpr auto playing = SoundStatus::PLAY, paused = SoundStatus::PAUSE, stopped = SoundStatus::STOP;
    // The command is sent with a start of 5 s, 2 s after the music began. PLAY takes the 5 s; the
    // other commands ignore it and go by the stored position. RESUME on music that already plays
    // does not restart it, so its start stays 0 s, while music paused or taken down at 2 s can
    // resume from there.
    const Case cases[] = {
        {NeverPlayed, PLAY, playing, 5s},
        {NeverPlayed, PAUSE, stopped, {}},
        {NeverPlayed, RESUME, stopped, {}},
        {Stopped, PAUSE, paused, 0s},
        {Stopped, RESUME_BY_PROPS, playing, 0s},
        {Playing, PLAY, playing, 5s},
        {Playing, PAUSE, paused, 2s},
        {Playing, RESUME, playing, 0s},
        {Playing, RESUME_BY_PROPS, playing, 0s},
        {Playing, STOP, stopped, 0s},
        {TakenDown, PAUSE, paused, 0s},
        {TakenDown, RESUME_BY_PROPS, playing, 2s},
        {TakenDown, STOP, stopped, 0s},
        {Paused, PLAY, playing, 5s},
        {Paused, PAUSE, paused, 2s},
        {Paused, RESUME, playing, 2s},
        {Paused, RESUME_BY_PROPS, playing, 2s},
        {Paused, STOP, stopped, 0s},
    };
    for (const auto &[state, command, status, from] : cases) {
        SCOPED_TRACE(testing::Message() << "state " << state << ", command " << int(command));
        reach(state, MENU_MUSIC);
        sounds.controlLoopSound(MENU_MUSIC, command, 5s);
        EXPECT_EQ(sounds.lookSoundStatus(MENU_MUSIC), status);
        EXPECT_EQ(speaker.playing().size(), status == playing ? 1 : 0);
        // Music that is not playing has no start to read, so it is resumed first. A tag never
        // played stays silent even then, which the empty optional stands for.
        if (status != playing) sounds.controlLoopSound(MENU_MUSIC, RESUME_BY_PROPS);
        EXPECT_EQ(speaker.startOf(MENU_MUSIC), from);

        // Playing to its end makes the player forget the tag.
        sounds.processActivate();
        // A loop has no end, so the tag is played once instead, with time enough to finish.
        sounds.controlOnceSound(MENU_MUSIC, PLAY);
        clock.advance(5min);
    }
}

TEST_F(SoundResManagerTest, OnlyResumeByPropsHonoursWhatTheTagHasStored)
{
    sounds.controlLoopSound(QUIZ_MUSIC, PLAY, 0s, 0.5);
    sounds.muteSound(QUIZ_MUSIC);
    sounds.controlOnceSound(QUIZ_MUSIC, PAUSE);
    // A plain RESUME takes the volume of the call, 0.25, and passes over the mute mark without
    // clearing it: the next RESUME_BY_PROPS is silent again.
    sounds.controlOnceSound(QUIZ_MUSIC, RESUME, 0s, 0.25);
    EXPECT_EQ(speaker.volumeOf(QUIZ_MUSIC), 0.25);

    sounds.controlOnceSound(QUIZ_MUSIC, RESUME_BY_PROPS);
    EXPECT_EQ(speaker.volumeOf(QUIZ_MUSIC), 0);
    clock.advance(1h);
    sounds.unmuteSound(QUIZ_MUSIC);
    // Unmuting brings back the 0.5 given to PLAY; the 0.25 of the plain RESUME was not stored.
    EXPECT_EQ(speaker.volumeOf(QUIZ_MUSIC), 0.5);
}

TEST_F(SoundResManagerTest, PlayAndStopClearTheMuteMarkButAVolumeChangeDoesNot)
{
    // Makes the mute mark visible: RESUME_BY_PROPS gives 0 while the tag is marked, and its stored
    // volume otherwise.
    const auto resumesAt = [this] {
        sounds.controlLoopSound(MENU_MUSIC, RESUME_BY_PROPS);
        return speaker.volumeOf(MENU_MUSIC);
    };
    sounds.muteSound(MENU_MUSIC);
    sounds.controlLoopSound(MENU_MUSIC, PLAY);
    EXPECT_EQ(resumesAt(), 1);

    sounds.muteSound(MENU_MUSIC);
    // The new volume is heard at once although the mark stays, so the next resume falls silent
    // again.
    sounds.controlVol(MENU_MUSIC, 0.5);
    EXPECT_EQ(speaker.volumeOf(MENU_MUSIC), 0.5);
    EXPECT_EQ(resumesAt(), 0);

    sounds.controlLoopSound(MENU_MUSIC, STOP);
    // STOP took the mark away but kept the 0.5 that controlVol() had stored.
    EXPECT_EQ(resumesAt(), 0.5);
}

TEST_F(SoundResManagerTest, MusicAndEffectsFollowTheirOwnSwitchesAndRunOnInSilence)
{
    store->setting().musicVol = 0;
    sounds.controlLoopSound(RETRY_MUSIC, PLAY, 0s, 0.5);
    sounds.controlOnceSoundWithCallBack(COIN, PLAY, count);
    EXPECT_THAT(speaker.audible(), ElementsAre(COIN));

    store->setting().musicVol = 1;
    store->setting().soundVol = 0;
    // Sounds that are already playing are brought to the changed settings here: the music gets its
    // own 0.5 under a switch of 1, and the effect gets 0.
    sounds.updateVol();
    EXPECT_EQ(speaker.volumeOf(RETRY_MUSIC), 0.5);
    EXPECT_EQ(speaker.volumeOf(COIN), 0);
    clock.advance(10s);
    // The effect ran on to its end at volume 0, and its callback still came.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SoundResManagerTest, CallbackRunsOnlyForASoundHeardToItsEnd)
{
    sounds.controlOnceSoundWithCallBack(WIN, PLAY, count);
    sounds.controlOnceSound(WIN, STOP);
    // This play has no callback of its own, and must not bring back the one that STOP dropped.
    sounds.controlOnceSound(WIN, PLAY);
    clock.advance(10s);
    EXPECT_EQ(callbacks, 0);

    sounds.controlOnceSoundWithCallBack(WIN, PLAY, [this] {
        ++callbacks;
        sounds.controlLoopSound(RESULT_MUSIC, PLAY);
    });
    clock.advance(1s);
    sounds.controlOnceSound(WIN, PLAY);
    clock.advance(10s);
    EXPECT_EQ(callbacks, 1);

    // A tag that has played to its end has nothing left to resume; the music that its callback
    // started goes on alone.
    sounds.controlOnceSound(WIN, RESUME_BY_PROPS);
    EXPECT_EQ(sounds.lookSoundStatus(WIN), SoundStatus::STOP);
    EXPECT_THAT(speaker.playing(), ElementsAre(RESULT_MUSIC));
}

TEST_F(SoundResManagerTest, CallbackThatPlaysItsTagAgainKeepsTheNewPlay)
{
    // The callback starts the same tag while its old play is being finished, so clearing up the
    // old play must not wipe out the status or the callback of the new one.
    sounds.controlOnceSoundWithCallBack(WIN, PLAY, [this] {
        ++callbacks;
        sounds.controlOnceSoundWithCallBack(WIN, PLAY, count);
    });
    clock.advanceUntil([this] { return callbacks == 1; });
    EXPECT_EQ(sounds.lookSoundStatus(WIN), SoundStatus::PLAY);
    EXPECT_THAT(speaker.playing(), ElementsAre(WIN));

    clock.advance(10s);
    EXPECT_EQ(callbacks, 2);
    EXPECT_THAT(speaker.playing(), IsEmpty());
}

TEST_F(SoundResManagerTest, MissingSoundCompletesAtOnce)
{
    sounds.controlOnceSoundWithCallBack("NoSuchSound", PLAY, count);
    sounds.controlLoopSound("BGM-NONE", PLAY);
    // No time needs to pass: a sound that cannot be found ends as soon as the clock runs what is
    // due, and its tag is left stopped.
    clock.advance(0ms);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(sounds.lookSoundStatus("NoSuchSound"), SoundStatus::STOP);
    EXPECT_EQ(sounds.lookSoundStatus("BGM-NONE"), SoundStatus::STOP);
}

TEST_F(SoundResManagerTest, BackgroundKeepsPositionsAndMuteMarks)
{
    sounds.controlLoopSound(MENU_MUSIC, PLAY);
    sounds.muteSound(MENU_MUSIC);
    clock.advance(3s);
    sounds.processDeactivate();
    // Started in the background, the effect counts as playing but is not heard. It begins from 0 s
    // once the game is active.
    sounds.controlOnceSound(COIN, PLAY);
    clock.advance(1min);
    // A second deactivation must not overwrite the 3 s kept by the first, and a volume update must
    // not start anything.
    sounds.processDeactivate();
    sounds.updateVol();
    EXPECT_THAT(speaker.playing(), IsEmpty());
    EXPECT_EQ(sounds.lookSoundStatus(COIN), SoundStatus::PLAY);

    sounds.processActivate();
    EXPECT_EQ(speaker.startOf(MENU_MUSIC), 3s);
    EXPECT_EQ(speaker.startOf(COIN), 0s);
    // The music is playing again too, but its mute mark has outlasted the background.
    EXPECT_THAT(speaker.audible(), ElementsAre(COIN));
}

TEST_F(SoundResManagerTest, ClickIsBuiltInAndHasItsOwnStartAndVolume)
{
    sounds.click();
    sounds.controlOnceAssetSound(TIME_UP, PLAY, 100ms, 0.9);
    EXPECT_EQ(speaker.startOf(CLICK), 50ms);
    EXPECT_EQ(speaker.volumeOf(CLICK), 0.8);
    EXPECT_EQ(speaker.startOf(TIME_UP), 100ms);
    EXPECT_EQ(speaker.volumeOf(TIME_UP), 0.9);
}

} // namespace
