/*
 * Chains one-shot timers, each aimed at the clock's next multiple of 16 ms.
 */
#include "platform/clock/FrameStep.h"

void FrameStep::start(Call call)
{
    stop();
    Clock &clock = Clock::instance();
    _call = std::move(call);
    _serial = ++clock._serial;
    clock._frameSteps.emplace(_serial, this);
    reschedule();
}

void FrameStep::stop()
{
    if (!isActive()) return;
    Clock::instance()._frameSteps.erase(std::exchange(_serial, 0));
    _timer.stop();
    _call = nullptr;
}

void FrameStep::reschedule()
{
    const Clock &clock = Clock::instance();
    if (clock._framesSuspended) return _timer.stop();

    const Millis since = clock.elapsed();
    // At 37 ms, 37 % 16 is 5, so the wait is 11 ms, until 48.
    _timer.start(PERIOD - since % PERIOD, [this, since] {
        // The copy outlives a call that stops or destroys this step.
        const Call call = _call;
        reschedule();
        call(Clock::instance().elapsed() - since);
    });
}
