#pragma once

#include "common/utils/RandomSource.h"

#include <limits>
#include <vector>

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

/// The same for an integer, with both bounds included. Uniform only when `begin` is not negative: the draw is cut
/// toward zero, which below zero moves it one up, so that `begin` hardly ever comes and, when `end` is negative too,
/// one above `end` can.
int getRandInt(RandomSource &random, int begin = 0, int end = 0, int before = std::numeric_limits<int>::max());

/// The largest scale, in steps of 0.001, at which `maxUnitSizeForLimit` units of size `unitBase` fit in `boundMax`.
double computeMatchBoundScale(double unitBase, double boundMax, double maxUnitSizeForLimit);

struct SpaceRect {
    int wSize = 0;
    int hSize = 0;

    bool operator==(const SpaceRect &) const = default;
};

/// Grid shapes for `size` cells, from one row to one column. Each is a column narrower than the last, and a row
/// taller if it would otherwise be too small.
std::vector<SpaceRect> getSpaceRectList(int size);

} // namespace MathUtil
