/*
 * Renders the packaged sound files through the mixer and inspects the samples. Effects must become
 * audible close to their listed start, and music must run smoothly from its end back into its
 * beginning.
 */
#include "lexorin/resource/SoundTag.h"
#include "platform/audio/Mixer.h"
#include "support/Printers.h"

using namespace SoundTag;

namespace {

constexpr int FRAMES_PER_10_MS = 441;
// 441 frames per 10 ms make 44100 per second.
constexpr int RATE = 100 * FRAMES_PER_10_MS;
constexpr int AUDIBLE = 200;

Sound packaged(const QString &tag)
{
    return Sound::stream(tag == CLICK ? ":/builtin/Ding0.mp3" : LEXORIN_BIN_DIR "/asset/SOUND/" + tag + ".mp3");
}

TEST(PackagedSounds, EffectsBeginJustWhereTheGameStartsThem)
{
    const std::pair<QString, Millis> effects[] = {
        {CLICK, 50ms},    {COIN, 100ms}, {BOOK_FLIP, 100ms}, {LAST_SECONDS, 100ms}, {TIME_UP, 100ms},
        {COUNTDOWN, 0ms}, {WIN, 0ms},    {LOSE, 0ms},        {"Right", 0ms},        {"Wrong", 0ms},
    };
    for (const auto &[tag, start] : effects) {
        Mixer mixer;
        mixer.play(1, packaged(tag), {});
        const auto frames = mixer.render(RATE, RATE);
        const auto first = std::ranges::find_if(frames, [](StereoFrame frame) { return frame.left > AUDIBLE; });
        // Frame 4410 is 100 ms. If nothing is audible, first is the end of the buffer and the
        // onset becomes 1000 ms, which fails the limit below.
        const Millis onset((first - frames.begin()) * 1000 / RATE);
        EXPECT_THAT((onset - start).count(), testing::AllOf(testing::Ge(0), testing::Lt(25))) << qPrintable(tag);
    }
}

TEST(PackagedSounds, MusicLoopsWithoutAGapOrATick)
{
    for (const QString tag : {LOGIN_MUSIC, MENU_MUSIC, RETRY_MUSIC, QUIZ_MUSIC, RESULT_MUSIC}) {
        SCOPED_TRACE(qPrintable(tag));
        const Sound music = packaged(tag);
        ASSERT_GE(music.length(), 30s);

        // The last notes ring smoothly on into the first millisecond; the downbeat only strikes after it.
        Mixer mixer;
        mixer.play(1, music, {.start = music.length() - 100ms, .repeats = 1});
        // Playback starts 100 ms, or 4410 frames, before the end, so the last 441 of 4420 frames
        // hold 431 before the loop point and 10 after it.
        const auto seam = mixer.render(10 * FRAMES_PER_10_MS + 10, RATE).last(FRAMES_PER_10_MS);
        int loudest = 0;
        int sharpestBend = 0;
        for (size_t i = 2; i < seam.size(); ++i) {
            loudest = std::max(loudest, std::abs(seam[i].left));
            // This second difference is 0 on a straight line and large at a jump: 100, 110, 120
            // gives 0, but 100, 110, 400 gives 280. It needs two earlier samples, so the loop
            // starts at 2.
            sharpestBend = std::max(sharpestBend, std::abs(seam[i].left - 2 * seam[i - 1].left + seam[i - 2].left));
        }
        // A silent seam would pass the bend check easily, so it must also be loud enough to show
        // there is no gap.
        EXPECT_GT(loudest, AUDIBLE);
        EXPECT_LT(sharpestBend, loudest / 8);
    }
}

} // namespace
