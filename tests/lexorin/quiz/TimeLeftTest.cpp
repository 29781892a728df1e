/*
 * Checks the quiz countdown, which works out the time left from the seconds allowed and the ticks
 * gone by, at 20 ticks a second.
 */
#include "lexorin/quiz/TimeLeft.h"

#include "support/Printers.h"

TEST(TimeLeft, TenSecondsRunOutAtTick199)
{
    const struct {
        int ticks;
        const char *text;
        bool isRunningOut;
        bool isUp;
    } readings[] = {
        {0, "10.0", false, false}, {1, "10.0", false, false}, {2, "9.9", false, false},  {3, "9.9", false, false},
        {4, "9.8", false, false},  {5, "9.8", false, false},  {87, "5.6", false, false}, {139, "3.1", false, false},
        {140, "3.0", true, false}, {198, "0.1", true, false}, {199, "0.0", true, true},  {205, "0.0", true, true},
    };
    for (const auto &[ticks, text, isRunningOut, isUp] : readings) {
        const TimeLeft left(10, ticks);
        EXPECT_EQ(left.text(), text) << ticks;
        EXPECT_EQ(left.isRunningOut(), isRunningOut) << ticks;
        EXPECT_EQ(left.isUp(), isUp) << ticks;
    }
}

TEST(TimeLeft, BarShrinksEvenlyAndSecondsAreThoseShown)
{
    EXPECT_EQ(TimeLeft(10, 0).share(), 1);
    EXPECT_DOUBLE_EQ(TimeLeft(10, 50).share(), 0.75);
    // One tick is longer than the whole 0.01 seconds, so the share stops at 0 and does not go
    // negative.
    EXPECT_EQ(TimeLeft(0.01, 1).share(), 0);

    EXPECT_EQ(TimeLeft(10, 87).seconds(), 5.6);
    EXPECT_EQ(TimeLeft(7.25, 0).seconds(), 7.25);
    EXPECT_EQ(TimeLeft(7.25, 0).text(), "7.3");
}
