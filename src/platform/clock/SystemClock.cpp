/*
 * Drives the clock's calls with a single alarm set for the earliest of them. Scheduling a call
 * rearms it, and so does the end of each round in `callDue`. Offloaded work runs on a thread pool
 * and reports back through the alarm's event queue.
 */
#include "platform/clock/SystemClock.h"

SystemClock::SystemClock()
{
    _sinceStart.start();
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] { callDue(); });
}

SystemClock::~SystemClock()
{
    _workers.waitForDone();
}

bool SystemClock::finishWork(Millis patience)
{
    return _workers.waitForDone(int(patience.count()));
}

void SystemClock::offload(Call work, Call done)
{
    _workers.start([this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(&_alarm, std::move(done), Qt::QueuedConnection);
    });
}

void SystemClock::armAlarm()
{
    // An overdue call gets a wait of 0, not a negative one.
    if (const auto due = nextDue()) _alarm.start(std::max(0ms, *due - elapsed()));
}

void SystemClock::callDue()
{
    // Calls that fall due meanwhile wait for the next round, which lets input and drawing in between.
    const Millis roundStart = elapsed();
    for (auto due = nextDue(); due && *due <= roundStart; due = nextDue())
        callNext();
    armAlarm();
}
