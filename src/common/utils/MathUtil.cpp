#include "common/utils/MathUtil.h"

#include <utility>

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

} // namespace MathUtil
