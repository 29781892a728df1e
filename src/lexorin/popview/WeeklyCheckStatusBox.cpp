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
        const QString before = _beforeStatus.mid(task, 1);
        const QString after = _afterStatus.mid(task, 1);
        // Anything but "0" or "1" leaves the mark waiting at its first frame, neither ticked nor missed.
        if (before == u"1")
            mark(task)->setLook(Mark::Look::Ticked);
        else if (before == u"0" && after == u"1")
            _newlyMet.append(mark(task));
        else if (before == u"0" && after == u"0")
            mark(task)->setLook(Mark::Look::Missed);
    }
    setFigures(week.reward_zt, week.weeklyNeedShowBeforeCoin);
    _targets = taskTargets(week);
    _progress = taskProgress(week);
    // Coins without a newly met task only when all three were met before as well.
    if (!_newlyMet.isEmpty() || (_beforeStatus == u"111" && _afterStatus == u"111")) playNext();
}

void WeeklyCheckStatusBox::playNext()
{
    if (!_newlyMet.isEmpty())
        _newlyMet.takeFirst()->tick([this] { playNext(); });
    else if (_afterStatus == u"111")
        playCoins(&WeekTable::weeklyNeedShowAfterCoin);
}
