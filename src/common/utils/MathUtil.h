#pragma once

#include "common/utils/RandomSource.h"

#include <limits>

/// Scales and random numbers.
namespace MathUtil {

/// The uniform scale that fits a source inside a box or, with `noBorder`, makes it cover the box.
constexpr double computeMaxConstrainScale(double sourceWidth, double sourceHeight, double maxWidth, double maxHeight,
                                          bool noBorder = false)
{
    const double byWidth = maxWidth / sourceWidth;
    const double byHeight = maxHeight / sourceHeight;
    return (byWidth > byHeight) == noBorder ? byWidth : byHeight;
}

/// A real from the lower bound up to, not including, the higher; never `before`, unless the range holds no other.
double getRandNumber(RandomSource &random, double begin = 0, double end = 0,
                     double before = std::numeric_limits<double>::max());

} // namespace MathUtil
