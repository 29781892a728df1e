/*
 * Turns the week table's figures into text. Both lists keep an empty entry for an absent figure,
 * so target and progress pair up by index.
 */
#include "lexorin/ui/WeekFigures.h"

#include "common/utils/Value.h"

QString figureText(WeekTable::Figure figure)
{
    return figure ? Value::text(*figure) : QString();
}

QStringList taskTargets(const WeekTable &week)
{
    return {figureText(week.max_level), figureText(week.max_score), figureText(week.max_star)};
}

QStringList taskProgress(const WeekTable &week)
{
    return {figureText(week.user_level), figureText(week.user_score), figureText(week.user_star)};
}
