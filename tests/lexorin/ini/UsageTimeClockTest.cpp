/*
 * Drives the usage clock with a hand-moved clock: while it runs, each five-second tick is saved to
 * the current account's usage for the day, and after 36 ticks the week table is checked against
 * today's date. The two callbacks stand in for the game, one saying whether a quiz is in the way
 * and the other recording for whom an update was queued.
 */
#include "lexorin/ini/UsageTimeClock.h"

#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/TestStore.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr Millis TICK = 5s;

struct Usage : testing::Test {
    void logIn(const QString &account)
    {
        store->preference().account = account;
        store->preference().password = " sesame ";
        usage.setup(account, saveUsageTime);
        usage.run();
    }

    void fetchWeekTable(int year, int week, int day)
    {
        WeekTable &table = store->editCurrentAccount().weektable.emplace();
        std::tie(table.year, table.week, table.day) = std::tie(year, week, day);
    }

    // The lookup creates missing entries, so an account that has not ticked yet reads as 0.
    int ticksToday(const QString &account) { return store->waitUpload()[account].usageTime["2025-03-12"]; }

    ManualClock clock;
    TestStore store;
    bool isQuizUp = false;
    QStringList updates;
    // Declared last because its callbacks use the members above, which must outlive it.
    UsageTimeClock usage{{.isCanBeShowWeeklyPop = [this] { return !isQuizUp; },
                          .queueFullUpdate = [this] { updates << SOManager::instance().preference().account; }}};
};

TEST_F(Usage, CountsOnlyWhileThePupilIsInAndTheGameInFront)
{
    // Here run(false) only resumes after pause(false). After setup() or a plain pause() it takes
    // run() to start counting.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { usage.run(false); }, 0},   {[&] { usage.setup("amy", saveUsageTime); }, 0},
        {[&] { usage.run(false); }, 0},   {[&] { usage.run(); }, 1},
        {[&] { usage.pause(false); }, 1}, {[&] { usage.run(false); }, 2},
        {[&] { usage.pause(); }, 2},      {[&] { usage.run(false); }, 2},
        {[&] { logIn("amy"); }, 3},       {[&] { logIn("bob"); }, 3},
    };
    for (int index = 0; const auto &[step, ticks] : steps) {
        step();
        // Nine seconds hold one tick and four spare seconds. If the spare time were carried over a
        // pause, the next nine seconds would hold two ticks.
        clock.advance(TICK + 4s);
        EXPECT_EQ(ticksToday("amy"), ticks) << index++;
    }
    EXPECT_EQ(ticksToday("bob"), 1);
}

TEST_F(Usage, EachTickIsStoredUnderTheDayItFallsOn)
{
    clock.setNow({QDate(2025, 3, 12), QTime(23, 59, 48)});
    logIn("amy");
    // The ticks fall at 23:59:53, 23:59:58 and 00:00:03, hence two on the first day and one on the
    // next.
    clock.advance(3 * TICK);
    EXPECT_THAT(store.open().currentWaitUpload().usageTime, ElementsAre(Pair("2025-03-12", 2), Pair("2025-03-13", 1)));
}

TEST_F(Usage, RecheckQueuesAnUpdateOnlyForATableOfAnotherDay)
{
    logIn("amy");
    clock.advance(36 * TICK);
    EXPECT_THAT(updates, ElementsAre()) << "no week table";

    // The clock stands at Wednesday 2025-03-12, in week 11, and day 2 is Wednesday counted from
    // Monday as 0. The other tables are each off in one field.
    for (const auto &[year, week, day, count] :
         {std::tuple{2025, 11, 2, 0}, {2025, 11, 1, 1}, {2025, 10, 2, 1}, {2024, 11, 2, 1}}) {
        updates.clear();
        fetchWeekTable(year, week, day);
        clock.advance(36 * TICK);
        EXPECT_EQ(updates, QStringList(count, "amy")) << year << ' ' << week << ' ' << day;
    }
}

TEST_F(Usage, RecheckNeedsThirtySixUnbrokenTicksAndWaitsForTheQuiz)
{
    logIn("amy");
    fetchWeekTable(2025, 11, 1);
    clock.advance(20 * TICK);
    usage.pause(false);
    usage.run(false);
    // The pause threw away the first 20 ticks, so 35 more are still one short. The 36th then falls
    // during the quiz, and the update waits for the first tick after it.
    clock.advance(35 * TICK);
    isQuizUp = true;
    clock.advance(10 * TICK);
    EXPECT_EQ(updates.size(), 0);

    isQuizUp = false;
    clock.advance(TICK);
    EXPECT_EQ(updates.size(), 1);
    clock.advance(35 * TICK);
    EXPECT_EQ(updates.size(), 1);
}

} // namespace
