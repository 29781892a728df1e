#pragma once

#include <QString>

#include <chrono>

/// What the answer timer reads after a number of ticks.
class TimeLeft {
public:
    static constexpr std::chrono::milliseconds TICK{50};

    TimeLeft(double allowedSeconds, int ticks);

    /// In tenths, as shown; all of the allowed time before the first tick.
    double seconds() const { return _seconds; }
    QString text() const;
    /// How much of the time bar is left, from 1 to 0.
    double share() const { return _share; }

    bool isRunningOut() const { return _seconds <= WARNING_SECONDS; }
    bool isUp() const { return _seconds <= 0; }

private:
    static constexpr double WARNING_SECONDS = 3;

    double _seconds = 0;
    double _share = 1;
};
