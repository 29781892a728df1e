/*
 * Checks how a recorded voice file and the looping quiz music share the speaker, on a clock that
 * the tests move by hand. The fixture writes a silent MP3 of 1200 ms to a temporary folder and
 * starts the music, so the tests begin with the music on. They then play, suspend, resume or stop
 * the recording, and read what is audible and how often the end callback ran.
 */
#include "lexorin/resource/RecordingPlayer.h"

#include "SoundFixture.h"
#include "support/SilentMp3.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct RecordingPlayerTest : SoundFixture {
    RecordingPlayerTest()
    {
        QFile file(apple);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(silentMp3(1200ms)) > 0);
        sounds.controlLoopSound(SoundTag::QUIZ_MUSIC, SoundCommand::PLAY);
    }

    QTemporaryDir book;
    QString apple = book.filePath("apple.mp3");
    RecordingPlayer player{{SoundTag::QUIZ_MUSIC}};
};

TEST_F(RecordingPlayerTest, MusicIsMutedUntilTheLastReplayEnds)
{
    store->setting().soundVol = 0;
    store->setting().voiceVol = 0.75;
    player.play(apple, count);
    clock.advance(1s);
    // The second play replaces the first and starts the 1200 ms afresh: the end comes at 1000 +
    // 1200 = 2200 ms, with one callback for both plays.
    player.play(apple, count);
    clock.advance(1199ms);
    EXPECT_THAT(speaker.audible(), ElementsAre("apple"));
    EXPECT_EQ(speaker.volumeOf("apple"), 0.75);
    EXPECT_EQ(callbacks, 0);

    clock.advance(1ms);
    EXPECT_THAT(speaker.audible(), ElementsAre("BGM2"));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RecordingPlayerTest, SuspendedRecordingKeepsTheMusicMutedAndItsPlace)
{
    player.play(apple, count);
    clock.advance(500ms);
    player.suspend();
    clock.advance(1min);
    EXPECT_THAT(speaker.audible(), IsEmpty());

    player.resume();
    EXPECT_EQ(speaker.startOf("apple"), 500ms);
    // 500 ms were heard before the suspension, so 700 of the 1200 ms are left.
    clock.advance(700ms);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RecordingPlayerTest, StoppingBringsTheMusicBackAndReportsNoEnd)
{
    for (const bool suspended : {false, true}) {
        player.play(apple, count);
        if (suspended) player.suspend();
        player.stop();
        // After stop() there is nothing to resume, whether or not the recording was suspended
        // before.
        player.resume();
        EXPECT_THAT(speaker.audible(), ElementsAre("BGM2")) << suspended;
        clock.advance(1min);
    }
    EXPECT_EQ(callbacks, 0);
}

TEST_F(RecordingPlayerTest, UnplayableRecordingEndsAtOnce)
{
    player.play(book.filePath("pear.mp3"), count);
    clock.advance(0ms);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(speaker.audible(), ElementsAre("BGM2"));
}

} // namespace
