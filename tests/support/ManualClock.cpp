/*
 * Time jumps from one due call to the next, and `step` does one piece of background work or one
 * due call, so `reached()` is tested between any two.
 */
#include "support/ManualClock.h"

void ManualClock::advance(Millis duration)
{
    advanceUntil([] { return false; }, duration);
}

bool ManualClock::advanceUntil(const std::function<bool()> &reached, Millis limit)
{
    const Millis end = _elapsed + limit;
    while (!reached()) {
        if (step(end)) continue;
        _elapsed = end;
        return reached();
    }
    return true;
}

void ManualClock::offload(Call work, Call done)
{
    _backgroundWork.emplace_back([work = std::move(work), done = std::move(done)] {
        work();
        done();
    });
}

bool ManualClock::doBackgroundWork()
{
    if (_backgroundWork.empty() || holdBackgroundWork) return false;
    // Taken off the queue before it runs, since the work may itself queue more.
    const Call work = std::move(_backgroundWork.front());
    _backgroundWork.pop_front();
    work();
    return true;
}

bool ManualClock::step(Millis end)
{
    if (doBackgroundWork()) return true;
    const auto due = nextDue();
    if (!due || *due > end) return false;
    // A call already overdue must not turn the clock back.
    _elapsed = std::max(_elapsed, *due);
    callNext();
    return true;
}
