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
    EXPECT_FALSE(earlierClip);
    clock.advance(1s);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(QuestionResManagerTest, ClearAbandonsARunningLoad)
{
    quizAssets.load(count);
    ASSERT_TRUE(clock.advanceUntil([&] { return quizAssets.gafObject()["WrongAnime"] != nullptr; }));
    quizAssets.clear();
    clock.advance(1s);

    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(quizAssets.gafObject()["Bear-Happy"], nullptr);
    EXPECT_TRUE(AssetManager::texture("BG-GAME").isNull());
}
