#include "lexorin/popview/WeeklyCheckStatusBox.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/ui/WeekFigures.h"

void WeeklyCheckStatusBox::showIfDue()
{
    WeekTable *week = SOManager::instance().currentWeekTable();
    if (!week || !week->weeklyNeedShow) return;
    show();
    week->weeklyNeedShow = false;
    SOManager::instance().update();
}

void WeeklyCheckStatusBox::setStatuses(const QString &before, const QString &after)
{
    _beforeStatus = before;
    _afterStatus = after;
}

void WeeklyCheckStatusBox::fill(WeekTable &week)
{
    _newlyMet.clear();
    for (int task = 0; task < markCount(); ++task) {
        if (_beforeStatus.mid(task, 1) == u"1")
            mark(task)->setLook(Mark::Look::Ticked);
        else if (_afterStatus.mid(task, 1) == u"1")
            _newlyMet.append(mark(task));
        else
            mark(task)->setLook(Mark::Look::Missed);
    }
    setFigures(week.reward_zt, week.weeklyNeedShowBeforeCoin);
    _targets = taskTargets(week);
    _progress = taskProgress(week);
    playNext();
}

void WeeklyCheckStatusBox::playNext()
{
    if (!_newlyMet.isEmpty())
        _newlyMet.takeFirst()->tick([this] { playNext(); });
    else if (_afterStatus == u"111")
        playCoins(&WeekTable::weeklyNeedShowAfterCoin);
}
