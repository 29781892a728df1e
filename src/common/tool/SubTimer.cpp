#include "common/tool/SubTimer.h"

#include <algorithm>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

SubTimer::SubTimer(Counter counter, milliseconds calibration) : _counter(std::move(counter))
{
    doCalibration(calibration);
}

SubTimer::Interval SubTimer::doCalibration(milliseconds duration)
{
    duration = std::max(duration, 1ms);
    countReadingsUntil(_counter() + 1ms);
    _perReading = Interval(duration) / countReadingsUntil(_counter() + duration);
    return _perReading;
}

void SubTimer::start()
{
    _start = _counter() + 1ms;
    countReadingsUntil(_start);
}

SubTimer::Interval SubTimer::end() const
{
    const milliseconds nextTick = _counter() + 1ms;
    return nextTick - _start - countReadingsUntil(nextTick) * _perReading;
}

long long SubTimer::countReadingsUntil(milliseconds moment) const
{
    long long readings = 1;
    while (_counter() < moment)
        ++readings;
    return readings;
}
