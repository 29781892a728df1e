#pragma once

#include "platform/clock/Timer.h"

/// A repeating tick that counts itself. Starting and stopping leave the count alone, and a slow frame delays a
/// tick instead of bunching several.
class FrameTimer {
public:
    FrameTimer(Millis period, Clock::Call tick) : _period(period), _tick(std::move(tick)) {}

    void start()
    {
        if (running()) return;
        _timer.startRepeating(_period, [this] {
            ++_count;
            _tick();
        });
    }
    void stop() { _timer.stop(); }
    void reset()
    {
        stop();
        _count = 0;
    }

    bool running() const { return _timer.isActive(); }
    int currentCount() const { return _count; }

private:
    Millis _period;
    Clock::Call _tick;
    Timer _timer;
    int _count = 0;
};
