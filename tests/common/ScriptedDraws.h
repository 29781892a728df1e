#pragma once

#include "common/utils/RandomSource.h"

#include <gtest/gtest.h>

/// Gives the listed draws, and fails the test unless exactly those are taken.
class ScriptedDraws final : public RandomSource {
public:
    explicit ScriptedDraws(std::vector<double> draws) : _draws(std::move(draws)) {}
    ~ScriptedDraws() override { EXPECT_EQ(_taken, _draws.size()); }

    double next() override { return _draws.at(_taken++); }

private:
    std::vector<double> _draws;
    size_t _taken = 0;
};
