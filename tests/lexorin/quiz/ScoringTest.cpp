/*
 * Checks what recordQuiz() makes of a finished quiz: a report with rate, time and score, the
 * updated learning record of the book, and the entries waiting for upload. play() runs it for
 * account "amy" and book 3, the same records that the fixture's references point to, so successive
 * plays in a test build on each other. Level 0 is the retry quiz and follows rules of its own.
 * Star tiers are checked separately.
 */
#include "lexorin/quiz/Progress.h"
#include "lexorin/quiz/Stars.h"
#include "support/Printers.h"

using namespace testing;

namespace {

AnsResultItem right(const QString &word, double saveTime = 0)
{
    return {word, "PictureToWord", true, saveTime};
}

AnsResultItem wrong(const QString &word)
{
    return {word, "SoundToWord"};
}

// Right answers all use the word "a" and wrong ones "b", with no time saved, so each right answer
// is worth a plain 100 points.
QList<AnsResultItem> rightOf(int rightCount, int asked)
{
    return QList<AnsResultItem>(rightCount, right("a")) + QList<AnsResultItem>(asked - rightCount, wrong("b"));
}

class Scoring : public Test {
protected:
    QuizOutcome play(int level, const QList<AnsResultItem> &answers)
    {
        QuestionInfoSetting setting;
        setting.account = "amy";
        setting.selectedBookID = 3;
        setting.level = level;
        setting.Time = 10;
        return recordQuiz(store, setting, {SUNDAY_NIGHT, answers});
    }

    // The last seconds of Sunday in ISO week 11. A quiz begun then runs on into week 12 but must
    // be booked under week 11.
    static constexpr auto SUNDAY_NIGHT = "2025-03-16 23:59:50";
    StoreRoot store;
    // The references bind to entries of store, which therefore has to be declared first.
    AccountSO &account = store.ensureAccount("amy");
    LearnData &learnData = account.learnData[3];
    WaitUpload &pending = store.waitUpload["amy"];
};

} // namespace

TEST(Stars, TierChangesJustAboveEachThreshold)
{
    // A threshold value itself still belongs to the lower tier: 20 gives tier 0 and 60 gives tier
    // 1. The top tier takes a full 100.
    for (auto [rate, tier] : {std::pair{20.0, 0}, {20.5, 1}, {60.0, 1}, {60.5, 2}, {99.9, 2}, {100.0, 3}})
        EXPECT_EQ(starTier(rate), tier) << rate;
}

TEST_F(Scoring, LevelIsReportedAndQueuedForTheWeekInWhichItBegan)
{
    // Two of three right is 66.7, shown as 67. Of 3 * 10 seconds, 6.3 + 8.1 = 14.4 were saved,
    // leaving a time of 15.6. The score is 2 * 100 plus ten points per saved second, 344 in all.
    const LevelReport report = play(5, {right("a", 6.3), wrong("b"), right("c", 8.1)}).report;

    EXPECT_EQ(report, (LevelReport{.level_indx = 3,
                                   .game_indx = 5,
                                   .date = SUNDAY_NIGHT,
                                   .correct = {"a", "PTW", "c", "PTW"},
                                   .wrong = {"b", "STW"},
                                   .rate = 67,
                                   .time = 15.6,
                                   .score = 344,
                                   .levelPass = 5,
                                   .levelDetailUpdate = true}));
    EXPECT_THAT(pending.tempUsageHistory, ElementsAre(report));

    play(1, {right("a", 10)});
    EXPECT_THAT(pending.tempEvaluationSuccess,
                ElementsAre(EvaluationSuccessItem{"3-5", SUNDAY_NIGHT, 2025, 11, "344", false},
                            EvaluationSuccessItem{"3-1", SUNDAY_NIGHT, 2025, 11, "200", true}));
}

TEST_F(Scoring, HalvesOfTheRateGoUp)
{
    // 23 of 40 is the delicate case: 23 / 40.0 * 100 gives 57.49999999999999 in doubles and would
    // round down to 57, although the exact rate is 57.5.
    for (auto [rightCount, asked, rate] : {std::tuple{0, 3, 0}, {1, 8, 13}, {1, 3, 33}, {23, 40, 58}, {7, 8, 88}})
        EXPECT_EQ(play(1, rightOf(rightCount, asked)).report.rate, rate) << rightCount << " of " << asked;
}

TEST_F(Scoring, LevelIsPassedOnceWithARateAboveTwenty)
{
    EXPECT_EQ(play(2, rightOf(20, 100)).report.levelPass, -1);
    EXPECT_EQ(learnData.pass, 0);

    EXPECT_EQ(play(2, rightOf(21, 100)).report.levelPass, 2);
    // Level 2 is already passed, and level 1 lies below it, so neither play reports a new pass or
    // moves the stored one.
    EXPECT_EQ(play(2, rightOf(9, 10)).report.levelPass, -1);
    EXPECT_EQ(play(1, rightOf(9, 10)).report.levelPass, -1);
    EXPECT_EQ(learnData.pass, 2);
    EXPECT_EQ(learnData.openLevel, 2);
}

TEST_F(Scoring, BestScoreAndBestRateAreSeparateMaxima)
{
    const struct {
        QList<AnsResultItem> answers;
        double shownBest;
        bool isUpdate;
        double bestScore;
        // The rows build on each other and must stay in order. The first play counts as an update
        // even with 0 points, because no entry exists yet. Two of two scores 200, below the best
        // 300, but lifts the rate to 100; four of eight then lifts only the score.
        double bestRate;
    } plays[] = {
        {rightOf(0, 2), 0, true, 0, 0},        {rightOf(0, 2), 0, false, 0, 0},
        {rightOf(3, 6), 0, true, 300, 50},     {rightOf(3, 6), 300, false, 300, 50},
        {rightOf(2, 2), 300, true, 300, 100},  {rightOf(4, 8), 300, true, 400, 100},
        {rightOf(1, 8), 400, false, 400, 100},
    };
    for (const auto &expected : plays) {
        SCOPED_TRACE(&expected - plays);
        const QuizOutcome outcome = play(4, expected.answers);
        EXPECT_EQ(outcome.bestScoreBefore, expected.shownBest);
        EXPECT_EQ(outcome.report.levelDetailUpdate, expected.isUpdate);
        // Level 4 is kept under key 3, so keys are the level less one.
        EXPECT_THAT(learnData.bestscore, ElementsAre(Pair(3, expected.bestScore)));
        EXPECT_THAT(learnData.bestrate, ElementsAre(Pair(3, expected.bestRate)));
    }
}

TEST_F(Scoring, LevelPutsItsWrongWordsFirstEachOnce)
{
    learnData.wrongwords = {"old", "a", "known"};
    play(1, {wrong("a"), wrong("b"), right("known"), wrong("c"), wrong("b")});
    // Each wrong answer moves its word to the front in turn, so "b", missed last, leads and
    // appears once. "known" was answered right but stays, as only the retry quiz clears words.
    EXPECT_THAT(learnData.wrongwords, ElementsAre("b", "c", "a", "old", "known"));
}

TEST_F(Scoring, RetryQuizOnlyClearsWordsThatWereAlwaysRight)
{
    learnData.wrongwords = {"a", "unasked", "b", "c", "d"};
    // Only "c" was right each time. "a" and "b" have one wrong answer each, in either order, and
    // words that were not asked stay too.
    const QuizOutcome outcome = play(0, {right("a"), wrong("a"), wrong("b"), right("b"), right("c"), right("c")});

    // Apart from the words this is a default record: a retry leaves no pass, best score or best
    // rate behind.
    LearnData expected;
    expected.wrongwords = {"a", "unasked", "b", "d"};
    EXPECT_EQ(learnData, expected);
    EXPECT_EQ(outcome.bestScoreBefore, std::nullopt);
    EXPECT_FALSE(outcome.needsWeekTable);
    EXPECT_EQ(outcome.report.levelPass, -1);
    EXPECT_FALSE(outcome.report.levelDetailUpdate);
    EXPECT_THAT(pending.tempUsageHistory, ElementsAre(outcome.report));
    EXPECT_THAT(pending.tempEvaluationSuccess, IsEmpty());
}

TEST_F(Scoring, WeekTableOfAnotherWeekMustBeFetchedAnew)
{
    EXPECT_TRUE(play(1, rightOf(1, 1)).needsWeekTable) << "no table yet";
    // Year and week must both match the quiz's own week, 2025 week 11, for the table to be kept.
    for (auto [year, week, isNeeded] : {std::tuple{2025, 11, false}, {2025, 12, true}, {2024, 11, true}}) {
        account.weektable.emplace().year = year;
        account.weektable->week = week;
        EXPECT_EQ(play(1, rightOf(1, 1)).needsWeekTable, isNeeded) << year << '-' << week;
    }
}
