#include "common/utils/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace MathUtil {

double getRandNumber(RandomSource &random, double begin, double end, double before)
{
    if (begin > end) std::swap(begin, end);
    double drawn = 0;
    do
        drawn = random.next() * (end - begin) + begin;
    while (drawn == before && begin != end);
    return drawn;
}

int getRandInt(RandomSource &random, int begin, int end, int before)
{
    if (begin > end) std::swap(begin, end);
    int drawn = 0;
    do
        // Cut toward zero, not down, although below zero that moves a draw one up.
        drawn = static_cast<int>(random.next() * (end + 1.0 - begin) + begin);
    while (drawn == before && begin != end);
    return drawn;
}

double computeMatchBoundScale(double unitBase, double boundMax, double maxUnitSizeForLimit)
{
    constexpr double STEPS_IN_ONE = 1000;
    return std::max(0.0, std::floor(boundMax * STEPS_IN_ONE / (unitBase * maxUnitSizeForLimit))) / STEPS_IN_ONE;
}

std::vector<SpaceRect> getSpaceRectList(int size)
{
    if (size <= 0) return {};
    std::vector<SpaceRect> shapes{{size, 1}};
    for (int width = size - 1, height = 1; width >= 2; --width) {
        if (width * height < size) ++height;
        shapes.push_back({width, height});
    }
    if (size > 1) shapes.push_back({1, size});
    return shapes;
}

} // namespace MathUtil
