#pragma once

#include <vector>

/// Chooses, among the scales that the assets come in, the one that suits the screen's density.
class ScreenSetup {
public:
    /// No scales means scale 1 alone; a `screenDPI` of 0 or less means the device's.
    explicit ScreenSetup(std::vector<double> assetScales = {}, double screenDPI = -1);

    /// The smallest scale that need not be enlarged on this screen, or else the largest there is.
    double assetScale() const { return _assetScale; }

private:
    double _assetScale = 1;
};
