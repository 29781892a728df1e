#pragma once

#include "platform/clock/Timer.h"

#include <deque>

/// A clock that moves only when told to. Background work is done on the spot when it next moves.
class ManualClock final : public Clock {
public:
    /// A Wednesday afternoon.
    static QDateTime defaultStart() { return {QDate(2025, 3, 12), QTime(16, 0)}; }

    explicit ManualClock(const QDateTime &start = defaultStart()) { setNow(start); }

    Millis elapsed() const override { return _elapsed; }
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch((_epoch + _elapsed).count()); }

    /// Lets `duration` pass, making every call that falls due, in order.
    void advance(Millis duration);
    /// Advances call by call until `reached()` holds; false if it does not within `limit`.
    bool advanceUntil(const std::function<bool()> &reached, Millis limit = 120s);
    /// Does the oldest work handed to the workers without any time passing; false if there is none, or it is held.
    bool doBackgroundWork();
    /// While set, the workers seem slow: what is handed to them waits, however much time passes.
    bool holdBackgroundWork = false;
    /// Changes the date without any time passing, as the device's owner can.
    void setNow(const QDateTime &now) { _epoch = Millis(now.toMSecsSinceEpoch()) - _elapsed; }

private:
    void offload(Call work, Call done) override;
    bool step(Millis end);

    Millis _elapsed = 0ms;
    Millis _epoch = 0ms;
    std::deque<Call> _backgroundWork;
};
