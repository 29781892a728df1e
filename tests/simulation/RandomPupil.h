#pragma once

#include "simulation/Diary.h"
#include "simulation/Dice.h"

class QQuickItem;

/// A child who taps anything, but would rather play a quiz to its end than leave it, and is mostly right.
namespace RandomPupil {

/// The buttons that would take a tap now.
QList<QQuickItem *> buttonsInReach();
/// Taps one of them, or just anywhere. Now and then the finger stays down while `linger` lets time pass.
void tapSomething(Dice &dice, Diary &diary, const std::function<void()> &linger);

} // namespace RandomPupil
