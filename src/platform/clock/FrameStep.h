#pragma once

#include "platform/clock/Timer.h"

/// A call on every display frame, with the time that has passed since the last. All steps fall on the same
/// moments, so that things which move together are drawn together; with none running, nothing wakes the game.
class FrameStep {
public:
    using Call = std::function<void(Millis passed)>;
    static constexpr Millis PERIOD = 16ms;

    FrameStep() = default;
    ~FrameStep() { stop(); }
    Q_DISABLE_COPY_MOVE(FrameStep)

    /// The call may restart, stop or destroy its own step.
    void start(Call call);
    void stop();
    bool isActive() const { return _serial != 0; }

private:
    friend class Clock;

    void reschedule();

    Call _call;
    Timer _timer;
    quint64 _serial = 0;
};
