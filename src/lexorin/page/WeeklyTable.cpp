/*
 * Fills the weekly board from the current account's stored week. The marks are fetched once, in
 * the constructor; `refresh` sets their looks and all texts before it sends `refreshed`, and
 * `tearDown` opens the marks again for the next visit.
 */
#include "lexorin/page/WeeklyTable.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/resource/AssetHolder.h"
#include "lexorin/ui/WeekFigures.h"
#include "lexorin/webservice/WeekRules.h"

WeeklyTable::WeeklyTable(AssetHolder &main)
    : _dayMarks(makeMarks(main.gafObject(), "Daily-Check2", 7, this)),
      _taskMarks(makeMarks(main.gafObject(), "Weekly-Check2", 3, this))
{}

void WeeklyTable::refresh()
{
    // An account without a stored week shows the values of a default `WeekTable`.
    const WeekTable week = SOManager::instance().currentAccount().weektable.value_or(WeekTable());

    for (int day = 0; day < _dayMarks.size(); ++day)
        _dayMarks[day]->setLook(dayLook(week.user_login, day, week.day));
    const QString status = WeekRules::taskStatus(week);
    // `status` holds one character per task, in the order of the marks, so it must be at least as
    // long as their list.
    for (int task = 0; task < _taskMarks.size(); ++task)
        _taskMarks[task]->setLook(status[task] == u'1' ? Mark::Look::Ticked : Mark::Look::Missed);

    _student = QString(" %1 / %2 / %3 ").arg(week.stu_eng_name, week.stu_cht_name, week.school_name);
    _totalCoins = figureText(week.total_zt);
    _termCoins = figureText(week.session_zt);
    _checkInCoins = figureText(week.login_zt);
    _rewardCoins = figureText(week.reward_zt);
    _targets = taskTargets(week);
    _progress = taskProgress(week);
    emit refreshed();
}

// The clips are lent for the game's life and go back as they were lent.
void WeeklyTable::tearDown()
{
    for (Mark *mark : _dayMarks + _taskMarks)
        mark->setLook(Mark::Look::Open);
}
