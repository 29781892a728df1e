/*
 * Checks which asset scale is chosen for a screen's density, with the density passed in or read
 * from the device.
 */
#include "utils/ScreenSetup.h"
#include "support/FakeDevice.h"
#include "support/Printers.h"

TEST(ScreenSetup, ChoosesTheSmallestScaleThatIsSharpEnough)
{
    struct Case {
        const char *os;
        double dpi;
        std::vector<double> scales;
        double chosen;
    };
    // From 200 dpi a scale of 1 no longer suffices. If no scale is sharp enough the largest wins,
    // and an empty list gives 1.
    const Case cases[] = {
        {"Linux", 96, {4}, 4},          {"Linux", 480, {}, 1},
        {"Linux", 199, {2, 1, 1.5}, 1}, {"Linux", 200, {2, 1, 1.5}, 1.5},
        {"Linux", 280, {2, 1, 1.5}, 2}, {"Linux", 400, {2, 3, 4}, 3},
        {"Linux", 480, {1, 2}, 2},      {"iPad7,5", 264, {1, 1.5, 2}, 2},
    };
    FakeDevice device;
    for (const auto &[os, dpi, scales, chosen] : cases) {
        device.os = os;
        EXPECT_EQ(ScreenSetup(scales, dpi).assetScale(), chosen) << dpi;
        device.dpi = dpi;
        EXPECT_EQ(ScreenSetup(scales).assetScale(), chosen) << dpi;
    }
}
