#pragma once

#include "lexorin/ini/WeekTable.h"

#include <QStringList>

/// A figure of the week table as it is shown: empty when absent.
QString figureText(WeekTable::Figure figure);

/// The three weekly tasks' figures as they are shown, in the order level, score, star.
QStringList taskTargets(const WeekTable &week);
QStringList taskProgress(const WeekTable &week);
