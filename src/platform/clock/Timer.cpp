/*
 * Keeps at most one call booked with the clock, or, while held, the time it had left.
 */
#include "platform/clock/Timer.h"

void Timer::start(Millis delay, Clock::Call call)
{
    stop();
    _call = std::move(call);
    schedule(Clock::instance().elapsed() + delay);
}

void Timer::startRepeating(Millis period, Clock::Call call)
{
    start(period, std::move(call));
    // Set after `start`, whose `stop` clears it.
    _period = period;
}

void Timer::stop()
{
    if (_ticket) Clock::instance().cancel(*_ticket);
    _ticket.reset();
    _heldWith.reset();
    _period.reset();
    _call = nullptr;
}

void Timer::hold()
{
    if (!_ticket) return;
    Clock &clock = Clock::instance();
    _heldWith = std::max(0ms, _ticket->first - clock.elapsed());
    clock.cancel(*std::exchange(_ticket, std::nullopt));
}

void Timer::resume()
{
    if (_heldWith) schedule(Clock::instance().elapsed() + *std::exchange(_heldWith, std::nullopt));
}

void Timer::schedule(Millis due)
{
    _ticket = Clock::instance().schedule(due, [this] { fire(); });
}

void Timer::fire()
{
    const Millis due = std::exchange(_ticket, std::nullopt)->first;
    // `call` is local because it may restart or destroy this timer; nothing here touches a member
    // after it.
    const Clock::Call call = _period ? _call : std::exchange(_call, nullptr);
    if (_period) {
        const Millis now = Clock::instance().elapsed();
        // With a period of 100 due at 1000, firing at 1030 books 1100, but firing at 1250 books
        // 1350.
        schedule(due + *_period > now ? due + *_period : now + *_period);
    }
    call();
}
