#pragma once

#include "platform/clock/Clock.h"

/// A delayed or repeating call. Held as a member, it dies with its owner and so never calls into a dead object.
/// The call may restart, stop or destroy its own timer.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    /// Calls once after `delay`, in place of whatever was pending.
    void start(Millis delay, Clock::Call call);
    /// Calls every `period`, without drift. Periods that a stalled loop missed are not made up.
    void startRepeating(Millis period, Clock::Call call);
    void stop();

    /// Holds a pending call, keeping the time it still has to wait.
    void hold();
    /// Lets a held call run on.
    void resume();

    /// True from a start until the last call begins, also while held.
    bool isActive() const { return _ticket || _heldWith; }

private:
    void schedule(Millis due);
    void fire();

    Clock::Call _call;
    std::optional<Millis> _period;
    std::optional<Clock::Ticket> _ticket;
    std::optional<Millis> _heldWith;
};
