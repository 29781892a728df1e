/*
 * Checks timers, frame steps and background work. Most tests use `ManualClock`, where time passes
 * only in `advance`, so the expected times are exact. The `SystemClock` tests use real worker
 * threads, and need an event loop or `finishWork` to wait for them.
 */
#include "platform/clock/BackgroundTask.h"
#include "platform/clock/FrameStep.h"
#include "platform/clock/SystemClock.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QEventLoop>
#include <QTest>
#include <QThread>

#include <atomic>
#include <future>
#include <list>

using testing::ElementsAre;

TEST(Timer, CallsComeInOrderAndNeverAfterTheirOwnerIsGone)
{
    ManualClock clock;
    std::vector<int> calls;
    Timer late, first, second;
    auto doomed = std::make_unique<Timer>();
    // Calls due at the same time run in the order they were started. `first` therefore destroys
    // `doomed` before its turn at the same 10 ms, and -1 must not appear.
    late.start(20ms, [&] { calls.push_back(3); });
    first.start(10ms, [&] { calls.push_back(1), doomed.reset(); });
    doomed->start(10ms, [&] { calls.push_back(-1); });
    second.start(10ms, [&] { calls.push_back(2); });
    clock.advance(1s);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST(Timer, HeldCallKeepsTheTimeItHadLeft)
{
    ManualClock clock;
    Timer timer;
    Millis calledAt = 0ms;
    timer.start(500ms, [&] { calledAt = clock.elapsed(); });
    clock.advance(200ms);
    timer.hold();
    clock.advance(10s);
    timer.resume();
    clock.advance(10s);
    // Of 500 ms, 200 had passed before the hold, so 300 are left after it: 200 + 10000 + 300 =
    // 10500.
    EXPECT_EQ(calledAt, 10500ms);
}

TEST(Timer, RepeatingCallMayDestroyItsTimer)
{
    ManualClock clock;
    auto timer = std::make_unique<Timer>();
    int calls = 0;
    timer->startRepeating(50ms, [&] {
        // This destroys the timer from within its own call, so nothing captured may be used after
        // it. One second would have room for 20 calls.
        if (++calls == 3) timer.reset();
    });
    clock.advance(1s);
    EXPECT_EQ(calls, 3);
}

TEST(FrameStep, CountsNoTimeWhileFramesAreSuspended)
{
    ManualClock clock;
    FrameStep step;
    Millis total = 0ms;
    step.start([&](Millis passed) { total += passed; });
    clock.advance(160ms);
    clock.setFramesSuspended(true);
    clock.advance(1600ms);
    clock.setFramesSuspended(false);
    clock.advance(160ms);
    // The 160 ms before and after the suspension count, and the 1600 ms between them are not made
    // up for by the first frame that follows.
    EXPECT_EQ(total, 320ms);
}

TEST(SystemClock, WorkRunsOffTheLoopAndOnlyWantedResultsComeBack)
{
    SystemClock clock;
    QEventLoop loop;
    BackgroundTask wanted, dropped;
    Timer timer;
    QThread *worker = nullptr;
    dropped.start([] { return 0; }, [](int) { ADD_FAILURE() << "a cancelled task reported"; });
    dropped.cancel();
    wanted.start([] { return QThread::currentThread(); },
                 [&](QThread *thread) {
                     worker = thread;
                     // The loop runs on for 5 ms after the wanted result, which gives a wrongly
                     // reported result of the cancelled task time to arrive.
                     timer.start(5ms, [&] { loop.quit(); });
                 });
    loop.exec();
    EXPECT_NE(worker, QThread::currentThread());
}

// Decodes that wait for their share of a budget must not keep other work, such as unzipping, from the workers.

// A worker may be stuck where nothing can stop it; the game's end waits for it only so long.
TEST(SystemClock, WorkIsWaitedForOnlyAsLongAsTheEndAllows)
{
    SystemClock clock;
    std::promise<void> letGo;
    BackgroundTask stuck;
    // `share` makes the future copyable, and with it the closure that holds it. The work blocks
    // until `letGo` is set.
    stuck.start(
        [ended = letGo.get_future().share()] {
            ended.wait();
            return 0;
        },
        [](int) {});
    EXPECT_FALSE(clock.finishWork(100ms));
    // The worker has to be released before the second wait, which would otherwise run out its 20 s
    // and fail.
    letGo.set_value();
    constexpr Millis PATIENCE = 20s;
    EXPECT_TRUE(clock.finishWork(PATIENCE));
}
