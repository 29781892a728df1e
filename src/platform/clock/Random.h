#pragma once

#include "common/utils/RandomSource.h"
#include "common/utils/Service.h"

#include <QRandomGenerator>

/// The one generator behind every random draw of the game. Given a seed, it replays the same draws.
class Random final : public RandomSource, public Service<Random> {
public:
    Random() : _generator(QRandomGenerator::securelySeeded()) {}
    explicit Random(quint32 seed) : _generator(seed) {}

    double next() override { return _generator.generateDouble(); }

private:
    QRandomGenerator _generator;
};
