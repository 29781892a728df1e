#include "platform/clock/SystemClock.h"

SystemClock::SystemClock()
{
    _sinceStart.start();
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] { callDue(); });
}

namespace {

/// Whether this thread is one of the workers, running offloaded work.
thread_local bool onWorker = false;

} // namespace

void SystemClock::offload(Call work, Call done)
{
    _workers.start([this, work = std::move(work), done = std::move(done)]() mutable {
        onWorker = true;
        work();
        onWorker = false;
        QMetaObject::invokeMethod(&_alarm, std::move(done), Qt::QueuedConnection);
    });
}

void SystemClock::whileBlocked(const Call &wait) const
{
    if (!onWorker) {
        wait();
        return;
    }
    // The pool starts another worker in its place meanwhile, so that unzipping, say, never queues behind decodes that
    // wait for one another.
    _workers.releaseThread();
    wait();
    _workers.reserveThread();
}

void SystemClock::armAlarm()
{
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
