/*
 * Turns the screen's density into a scale factor and picks the asset scale for it once, at
 * construction.
 */
#include "utils/ScreenSetup.h"

#include "platform/device/Device.h"

#include <algorithm>
#include <cmath>

namespace {

double screenScale(double dpi, bool isIPad)
{
    const double ratio = dpi / (isIPad ? 130 : 160);
    // On a 160 dpi base, 240 dpi gives 1.5, while 420 dpi gives 2.625 and so 3.
    if (ratio < 1.25) return 1;
    return ratio < 1.75 ? 1.5 : std::round(ratio);
}

} // namespace

ScreenSetup::ScreenSetup(std::vector<double> assetScales, double screenDPI)
{
    if (assetScales.empty()) return;

    const Device &device = Device::instance();
    const double dpi = screenDPI > 0 ? screenDPI : device.screenDPI();
    std::ranges::sort(assetScales);
    const auto sharp =
        std::ranges::lower_bound(assetScales, screenScale(dpi, device.operatingSystem().contains("iPad")));
    _assetScale = sharp != assetScales.end() ? *sharp : assetScales.back();
}
