#include "lexorin/quiz/TimeLeft.h"

#include <algorithm>
#include <cmath>

namespace {

double toTenths(double seconds)
{
    return std::floor(seconds * 10 + 0.5) / 10;
}

} // namespace

// 0.05 is inexact, so many halves fall short and ten seconds are up at tick 199. Scores depend on the shown
// values: keep these steps and their order.
TimeLeft::TimeLeft(double allowedSeconds, int ticks) : _seconds(allowedSeconds)
{
    if (ticks == 0) return;
    const double elapsed = std::chrono::duration<double>(TICK).count() * ticks;
    _seconds = std::max(0.0, toTenths(allowedSeconds - elapsed));
    _share = std::max(0.0, 1 - elapsed / allowedSeconds);
}

QString TimeLeft::text() const
{
    return QString::number(toTenths(_seconds), 'f', 1);
}
