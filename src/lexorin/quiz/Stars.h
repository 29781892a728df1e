#pragma once

/// Stars earned by a correct rate in percent; the level grid uses the same tiers.
constexpr int starTier(double rate)
{
    if (rate >= 100) return 3;
    if (rate > 60) return 2;
    return rate > 20 ? 1 : 0;
}
