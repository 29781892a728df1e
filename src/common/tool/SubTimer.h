#pragma once

#include <chrono>
#include <functional>

/// A stopwatch finer than the millisecond counter it is given: it counts how often it can read the counter before
/// that next moves. Every operation spins, so the counter must be one that runs by itself.
class SubTimer {
public:
    using Counter = std::function<std::chrono::milliseconds()>;
    using Interval = std::chrono::duration<double, std::milli>;

    explicit SubTimer(Counter counter, std::chrono::milliseconds calibration = std::chrono::milliseconds(10));

    /// Measures what one reading takes, over `duration` but at least a millisecond.
    Interval doCalibration(std::chrono::milliseconds duration);
    /// Waits for the counter to move, and begins an interval there.
    void start();
    /// The time since `start`, or since the counter's zero if there was none.
    Interval end() const;

private:
    long long countReadingsUntil(std::chrono::milliseconds moment) const;

    Counter _counter;
    Interval _perReading{0};
    std::chrono::milliseconds _start{0};
};
