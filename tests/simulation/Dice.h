#pragma once

#include "platform/clock/Clock.h"

#include <QRandomGenerator>

/// The simulation's own draws. They are apart from the game's, so that the game drawing once more changes no fault.
class Dice {
public:
    explicit Dice(quint32 seed) : _generator(~seed) {}

    bool chance(double probability) { return _generator.generateDouble() < probability; }
    /// Both ends included.
    int between(int lowest, int highest) { return _generator.bounded(lowest, highest + 1); }
    Millis upTo(Millis longest) { return Millis(between(0, int(longest.count()))); }

    template <class List>
    auto oneOf(const List &list)
    {
        return *std::next(std::begin(list), between(0, int(std::size(list)) - 1));
    }

    /// Each entry of `list` is as likely as its `weight`.
    template <class List>
    auto weighted(const List &list)
    {
        int total = 0;
        for (const auto &entry : list)
            total += entry.weight;
        auto entry = std::begin(list);
        for (int left = between(1, total); left > entry->weight; ++entry)
            left -= entry->weight;
        return *entry;
    }

private:
    QRandomGenerator _generator;
};
