/*
 * Keeps pending calls in a map sorted by due time, then serial number, so the first entry is the
 * next call.
 */
#include "platform/clock/Clock.h"

#include "platform/clock/FrameStep.h"

void Clock::setFramesSuspended(bool suspended)
{
    if (std::exchange(_framesSuspended, suspended) == suspended) return;
    for (const auto &[serial, step] : _frameSteps)
        step->reschedule();
}

std::optional<Millis> Clock::nextDue() const
{
    if (_calls.empty()) return std::nullopt;
    return _calls.begin()->first.first;
}

void Clock::callNext()
{
    // Needs a pending call; taking it out first lets it schedule or cancel others.
    _calls.extract(_calls.begin()).mapped()();
}

Clock::Ticket Clock::schedule(Millis due, Call call)
{
    const Ticket ticket{due, ++_serial};
    _calls.emplace(ticket, std::move(call));
    onScheduled();
    return ticket;
}
