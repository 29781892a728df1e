/*
 * Drives `SubTimer` with a scripted clock that shows whole milliseconds but advances 1 µs per
 * reading.
 */
#include "common/tool/SubTimer.h"
#include "support/Printers.h"

using namespace std::chrono_literals;

TEST(SubTimer, MeasuresFractionsOfAMillisecond)
{
    for (const auto calibration : {10ms, 0ms}) {
        std::chrono::microseconds now = 7'300us;
        SubTimer timer([&] { return duration_cast<std::chrono::milliseconds>(now += 1us); }, calibration);
        // Construction waits for the tick at 8 ms, then calibrates for at least one more.
        EXPECT_EQ(now, 8ms + std::max(calibration, 1ms));

        timer.start();
        now += 2'250us;
        EXPECT_NEAR(timer.end().count(), 2.25, 0.005);
    }
}
