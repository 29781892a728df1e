/*
 * Checks the trophy board and the weekly board against progress written straight into the store. A
 * test logs in, edits the book's levels or the pupil's week, and then taps the button that opens
 * the board. The expected values therefore depend on the data being in place before that tap.
 * Results are read from the stage as textures, texts, marks and item positions.
 */
#include "support/Journey.h"

using testing::ElementsAre;

using Boards = Journey;

TEST_F(Boards, OnlyAPerfectLevelEarnsGoldAndAnyPlayEarnsSilver)
{
    school.addBook(TestBook({.levels = 4}));
    logIn(amy);
    // Keys are zero-based levels. Level 1 at 99.9 misses gold, level 2 at 0 still gets silver
    // because it has an entry, and level 3 has none and so no cup.
    store().editSelectedLearnData().bestrate = {{0, 100}, {1, 99.9}, {2, 0}};
    tap("BTN-SCHEDULE");
    QStringList cups;
    for (int level = 0; level < 4; ++level)
        cups << property("cup:" + QString::number(level), "texture").toString();
    EXPECT_THAT(cups, ElementsAre("TROPHY-GOLD", "TROPHY-SILVER", "TROPHY-SILVER", "TROPHY-NONE"));
    EXPECT_EQ(text("goldCount"), "1/4");
}

TEST_F(Boards, CupsStandInOneRowOneBlockOrTwo)
{
    logIn(amy);
    // The number of levels, how many cups stand left of the centre, and in how many rows.
    for (const auto &[levels, left, rows] :
         {std::tuple{0, 0, 0}, {3, 1, 1}, {10, 10, 5}, {11, 5, 3}, {18, 9, 5}, {30, 15, 8}, {200, 100, 50}}) {
        store().bookData()[1].limit = QList<LevelSet>(levels, LevelSet{{"Stage", "7"}});
        tap("BTN-SCHEDULE");
        int onTheLeft = 0;
        QSet<int> tops;
        for (int level = 0; level < levels; ++level) {
            const QRect place = Player::placeOf(item("cup:" + QString::number(level)));
            // A cup counts as left when its right edge lies before the centre. With three levels
            // in one row the middle cup straddles the centre, which leaves 1.
            onTheLeft += place.right() < stageSize.width() / 2;
            tops.insert(place.top());
            EXPECT_LT(place.bottom(), stageSize.height()) << levels;
        }
        EXPECT_EQ(onTheLeft, left) << levels;
        EXPECT_EQ(tops.size(), rows) << levels;
        tap("BTN-BACK");
    }
}

TEST_F(Boards, BookOfManyLevelsMakesOnlyTheCupsOnTheStageAndCountsThemAll)
{
    constexpr int LEVELS = 20'000;
    logIn(amy);
    store().bookData()[1].limit = QList<LevelSet>(LEVELS, LevelSet{{"Stage", "7"}});
    // The last key is one past the final index, 19,999. Its rate of 100 must not be counted, so
    // the board says 2 and not 3.
    store().editSelectedLearnData().bestrate = {{0, 100}, {LEVELS - 1, 100}, {LEVELS, 100}};
    tap("BTN-SCHEDULE");
    EXPECT_EQ(text("goldCount"), "2/20000");

    // Each half of the levels fills fifty rows of two at the smallest size.
    for (const auto &[level, isMade] : {std::pair{0, true},
                                        {99, true},
                                        {100, false},
                                        {9'999, false},
                                        {10'000, true},
                                        {10'099, true},
                                        {10'100, false},
                                        {LEVELS - 1, false}}) {
        // A cup that was not made gives null, so its place is read only after the check.
        const QQuickItem *cup = Player::find("cup:" + QString::number(level));
        EXPECT_EQ(cup != nullptr, isMade) << level;
        if (cup) {
            EXPECT_LT(Player::placeOf(*cup).bottom(), stageSize.height()) << level;
        }
    }
}

TEST_F(Boards, WeeklyBoardShowsTheStoredWeek)
{
    logIn(amy);
    WeekTable &week = *store().currentWeekTable();
    week.day = 3;
    // Any digit but 0 marks a login: on day 3 "102" gives "x-x", and the four days still to come
    // stay dots.
    week.user_login = "1020000";
    week.max_level = week.user_level = 5;
    week.max_score = 5000;
    // One point short of 5000 leaves the second task open, while level 5 of 5 meets the first.
    week.user_score = 4999;
    week.user_star.reset();
    tap("BTN-WEEKLY");
    EXPECT_EQ(text("student"), " Amy / 林小美 / 陽光分校 ");
    EXPECT_EQ(marks("day"), "x-x....");
    EXPECT_EQ(marks("task"), "x--");
    EXPECT_EQ(text("progress:1"), "4999");
    EXPECT_EQ(text("progress:2"), "");
}

TEST_F(Boards, WeeklyBoardGivesItsClipsBackAtTheirFirstFrame)
{
    logIn(amy);
    WeekTable &week = *store().currentWeekTable();
    week.day = 6;
    week.user_login = "1111111";
    week.max_level = week.max_score = week.max_star = 1;
    week.user_level = week.user_score = week.user_star = 1;
    tap("BTN-WEEKLY");
    ASSERT_EQ(marks("day") + marks("task"), "xxxxxxxxxx");
    // Collected while the board is open, because the marks are looked up on it. The clips are read
    // again after BTN-BACK, so they have to outlive the board.
    QList<const Clip *> clips;
    for (const auto &[kind, count] : {std::pair{"day:", 7}, {"task:", 3}})
        for (int i = 0; i < count; ++i)
            clips << property(kind + QString::number(i), "mark").value<Mark *>()->shownClip();

    tap("BTN-BACK");
    for (const Clip *clip : clips)
        EXPECT_EQ(clip->currentFrame(), 1) << clip->objectName().toStdString();
}

TEST_F(Boards, WeeklyBoardWithoutAWeekTableIsBlank)
{
    logIn(amy);
    // Removed after the login, which fetches a week table itself.
    store().editCurrentAccount().weektable.reset();
    tap("BTN-WEEKLY");
    EXPECT_EQ(marks("day"), ".......");
    EXPECT_EQ(marks("task"), "---");
    EXPECT_EQ(text("total_zt"), "");
    screenshot("weekly-board-blank");
}
