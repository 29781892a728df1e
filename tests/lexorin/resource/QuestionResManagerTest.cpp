/*
 * Checks the loading of quiz assets: clips, sounds and the background texture arrive while the
 * clock is advanced, each arrival is reported as a ratio, and one callback follows when all are
 * there. A new load() replaces the assets of the one before, and clear() drops them and stops a
 * load under way.
 */
#include "lexorin/resource/QuestionResManager.h"

#include "SoundFixture.h"

#include <QPointer>

namespace {

struct QuestionResManagerTest : SoundFixture {
    QuestionResManager quizAssets;
};

} // namespace

TEST_F(QuestionResManagerTest, CallsBackOnceWhenAllIsReadyAndReplacesTheLoadBefore)
{
    quizAssets.load(count);
    clock.advance(1s);
    // QPointer turns null once its object is destroyed, which lets the test see the old clip go.
    const QPointer<Clip> earlierClip = quizAssets.gafObject()["RightAnime"];
    ASSERT_TRUE(earlierClip);

    double progress = 0;
    quizAssets.load(
        [&] {
            ++callbacks;
            EXPECT_EQ(progress, 1);
            EXPECT_NE(quizAssets.gafObject()["Bear-TimeNotEnough"], nullptr);
            EXPECT_FALSE(AssetManager::texture("BG-GAME").isNull());
        },
        [&](double ratio) { progress = ratio; });
    // No time has passed since the second load() began, so the old clips go at once, not when the
    // new ones arrive.
    EXPECT_FALSE(earlierClip);
    clock.advance(1s);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(QuestionResManagerTest, ProgressStepsThroughEveryFileAndReachesOneOnlyWhenAllIsReady)
{
    // Counts six clips, two sounds and one texture, the nine files behind the nine reports.
    const auto readyFiles = [&] {
        int ready = 0;
        for (const char *bundle :
             {"RightAnime", "WrongAnime", "Bear-Happy", "Bear-Sad", "Bear-TimeEnough", "Bear-TimeNotEnough"})
            ready += quizAssets.gafObject()[bundle] != nullptr;
        ready += int(quizAssets.rightSound().isPlayable()) + int(quizAssets.wrongSound().isPlayable());
        return ready + int(!AssetManager::texture("BG-GAME").isNull());
    };
    QList<double> ratios;
    QList<int> readyAtEachReport;
    quizAssets.load(count, [&](double ratio) {
        // The completion callback must not come before the last progress report.
        EXPECT_EQ(callbacks, 0);
        ratios.append(ratio);
        readyAtEachReport.append(readyFiles());
    });
    clock.advance(1s);

    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(ratios.size(), 9);
    for (int step = 1; step <= 9; ++step) {
        EXPECT_EQ(ratios[step - 1], step / 9.0) << step;
        // A report must come after its file is usable: the third arrives with exactly three ready.
        EXPECT_EQ(readyAtEachReport[step - 1], step) << step;
    }
}

TEST_F(QuestionResManagerTest, ClearAbandonsARunningLoad)
{
    quizAssets.load(count);
    // Stops the clock with at least one clip loaded, so clear() meets a load that is partly done.
    ASSERT_TRUE(clock.advanceUntil([&] { return quizAssets.gafObject()["WrongAnime"] != nullptr; }));
    quizAssets.clear();
    // A second is enough for a whole load in the tests above, so an abandoned one that was still
    // running would show.
    clock.advance(1s);

    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(quizAssets.gafObject()["Bear-Happy"], nullptr);
    EXPECT_TRUE(AssetManager::texture("BG-GAME").isNull());
    EXPECT_FALSE(quizAssets.wrongSound().isPlayable());
}
