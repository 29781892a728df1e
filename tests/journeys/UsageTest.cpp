/*
 * Follows what the game does as time passes: counting a pupil's usage, and refreshing the check-in
 * board when the day changes. The tests move the clock with `wait` or `setNow`, then compare the
 * stored upload, the school's figures, the request log or the screen.
 */
#include "support/Journey.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Usage = Journey;

// Expects 60 s + 30 s = 90. The ten minutes in the background and the ten after logging out add
// nothing, and the school still has 0 until the next log-in delivers the sum.
TEST_F(Usage, TimeInTheForegroundIsCountedAndSentAtTheNextLogIn)
{
    logIn(amy);
    wait(60s);
    sendToBackground();
    wait(10min);
    bringToForeground();
    wait(30s);
    logOut();
    sendToBackground();
    bringToForeground();
    wait(10min);
    EXPECT_EQ(school.usageSeconds(amy.account), 0);
    logIn(amy);
    EXPECT_EQ(school.usageSeconds(amy.account), 90);
}

TEST_F(Usage, LogInThatEndsInTheBackgroundCountsNothingUntilThePupilReturns)
{
    logIn(amy);
    logOut();
    tapLogIn(amy);
    // Sent away before the log-in has finished, so the book menu is reached in the background.
    sendToBackground();
    wait(10min);
    ASSERT_EQ(screen(), "BookMenu");
    EXPECT_THAT(store().currentWaitUpload().usageTime, IsEmpty());
    bringToForeground();
    wait(5s);
    EXPECT_EQ(store().currentWaitUpload().usageTime.size(), 1);
}

TEST_F(Usage, MidnightAndTheTurnOfTheWeekRefreshAnOpenBoard)
{
    const QDate saturday(2025, 3, 15);
    clock.setNow({saturday, QTime(23, 50)});
    logIn(amy);
    tap("BTN-WEEKLY");
    network.clearLog();
    wait(9min);
    EXPECT_THAT(network.requests(), IsEmpty());
    // One place a day from Monday to Sunday: `x` is checked in, `-` went by without, `.` is still
    // to come. Saturday is the sixth place.
    EXPECT_EQ(marks("day"), "-----x.");

    // From 23:59 to 00:03, across midnight into Sunday.
    wait(4min);
    EXPECT_THAT(popUps(), ElementsAre("DailyCheckStatusBox"));
    closeStatusPopUps();
    EXPECT_EQ(marks("day"), "-----xx");

    clock.setNow({saturday.addDays(1), QTime(23, 59)});
    wait(5min);
    closeStatusPopUps();
    EXPECT_EQ(marks("day"), "x......");
    EXPECT_EQ(text("total_zt"), QString::number(school.coins(amy.account)));
}

TEST_F(Usage, RecheckWaitsUntilALevelThatIsStartingHasBeenLeft)
{
    logIn(amy);
    tap("BTN-BOOK1");
    clock.setNow(clock.now().addDays(1));
    // The date has changed since the log-in, and this wait stops half a second short of three
    // minutes, so the level is tapped just before that mark.
    wait(179500ms);
    network.clearLog();
    tap("level:0");
    waitFor("Evaluation");
    tap("BTN-STOP");
    wait(1min);
    EXPECT_THAT(network.requests(), IsEmpty());

    // With the network cut, the recheck that was held back during the level shows itself by its
    // failure dialog.
    network.cut();
    tap("BTN-EXIT");
    waitFor("DialogBox");
    EXPECT_EQ(text("title"), LangSet::instance().Weekly_Login_Breaking_1_2());
}
