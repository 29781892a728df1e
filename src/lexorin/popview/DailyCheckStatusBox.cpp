/*
 * Fills the daily pop-up from the week table: today's mark gets a tick whose end starts the coins,
 * while the other days get a still look.
 */
#include "lexorin/popview/DailyCheckStatusBox.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/popview/WeeklyCheckStatusBox.h"

void DailyCheckStatusBox::close()
{
    StatusBox::close();
    WeeklyCheckStatusBox::instance().showIfDue();
}

void DailyCheckStatusBox::fill(WeekTable &week)
{
    for (int day = 0; day < markCount(); ++day) {
        if (day == week.day)
            mark(day)->tick([this] { playCoins(&WeekTable::dailyNeedShowAfterCoin); });
        else
            mark(day)->setLook(dayLook(week.user_login, day, week.day));
    }
    setFigures(week.login_zt, week.dailyNeedShowBeforeCoin);

    // The check keeps the write inside the string; for a day outside it no check-in is noted.
    if (week.day >= 0 && week.day < week.user_login.size()) week.user_login[week.day] = u'1';
    SOManager::instance().update();
}
