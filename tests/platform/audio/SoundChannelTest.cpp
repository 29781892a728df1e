/*
 * Plays a silent mp3 of 1200 ms on SoundChannels while a manual clock stands in for time, and
 * checks position, completion and what the speaker is playing. The end of a sound comes from the
 * clock and not from the audio device, so sounds end on time even without a device. A completion
 * runs only while the clock is advanced, never inside the channel's constructor.
 */
#include "platform/audio/SoundChannel.h"

#include "SoundFolder.h"
#include "platform/audio/Speaker.h"
#include "support/FakeSpeaker.h"
#include "support/ManualClock.h"
#include "support/SilentMp3.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct SoundChannelTest : testing::Test {
    ManualClock clock;
    FakeSpeaker speaker;
    SoundFolder folder;
    // The order of the members matters here: the folder must exist before the file is written into
    // it.
    Sound word = Sound::stream(folder.write("word.mp3", silentMp3(1200ms)));
    int completions = 0;
    Clock::Call count = [this] { ++completions; };
};

TEST_F(SoundChannelTest, RepeatsBeginAtZeroAndTheEndComesOnTheClock)
{
    // The first pass has 1000 ms left and the repeat adds 1200 ms, so the end falls at 2200 ms.
    // After 900 + 1299 ms the repeat stands at 1199 ms, one short of it.
    const SoundChannel channel(word, {.start = 200ms, .repeats = 1}, count);
    clock.advance(900ms);
    EXPECT_EQ(channel.position(), 1100ms);
    clock.advance(1299ms);
    EXPECT_EQ(channel.position(), 1199ms);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(speaker.playing(), ElementsAre("word"));

    clock.advance(1ms);
    EXPECT_EQ(completions, 1);
    // Once it has ended, the position stays at the full length and does not return to zero.
    EXPECT_EQ(channel.position(), 1200ms);
    EXPECT_THAT(speaker.playing(), IsEmpty());
}

TEST_F(SoundChannelTest, EndlessLoopPlaysUntilItIsDestroyed)
{
    std::optional<SoundChannel> channel(std::in_place, word, Playback{.repeats = Playback::FOREVER}, count);
    // 1000 hours are exactly 3,000,000 passes of 1200 ms, which leaves the 7 ms.
    clock.advance(1000h + 7ms);
    EXPECT_EQ(channel->position(), 7ms);
    // Destroying a channel stops its sound without calling the completion.
    channel.reset();
    EXPECT_THAT(speaker.playing(), IsEmpty());
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundChannelTest, CompletionMayReplaceItsOwnChannel)
{
    std::optional<SoundChannel> channel;
    // The callback destroys the channel that is calling it, and itself along with it. A channel
    // must therefore touch none of its members after that call.
    channel.emplace(word, Playback{}, [&] { channel.emplace(word, Playback{}, count); });
    clock.advance(2400ms);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(speaker.started(), ElementsAre("word", "word"));
}

TEST_F(SoundChannelTest, UnplayableSoundEndsAtOnceEvenAsALoop)
{
    // No name, no file, a folder, an empty file, a file that is not sound, and an mp3 cut off
    // after 50 bytes.
    for (const QString &path : {QString(), folder.path("missing.mp3"), folder.path(""), folder.write("empty.mp3", {}),
                                folder.write("page.mp3", QByteArray("<html>Not found</html>").repeated(200)),
                                folder.write("cut.mp3", silentMp3(1s).left(50))}) {
        for (const Sound &sound : {Sound::stream(path), Sound::preload(path)}) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_FALSE(sound.isPlayable());
            completions = 0;
            SoundChannel channel(sound, {.start = 100ms, .repeats = Playback::FOREVER}, count);
            channel.setVolume(0.5);
            EXPECT_EQ(channel.position(), 0ms);
            EXPECT_EQ(completions, 0);
            // The end is reported at the next turn of the clock, even if no time passes, so the
            // caller has its channel before the completion runs.
            clock.advance(0ms);
            EXPECT_EQ(completions, 1);
        }
    }
    EXPECT_THAT(speaker.started(), IsEmpty());
}

TEST(Speaker, SoundsEndWithoutAnAudioDevice)
{
    // Must be set before the Speaker is made, so that it finds no sound server to connect to.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    ManualClock clock;
    const Speaker speaker;
    const SoundFolder folder;
    const Sound word = Sound::stream(folder.write("word.mp3", silentMp3(1200ms)));

    bool ended = false;
    const SoundChannel music(word, {.repeats = Playback::FOREVER});
    const SoundChannel effect(word, {}, [&] { ended = true; });
    clock.advance(1200ms);
    EXPECT_TRUE(ended);
}

} // namespace
