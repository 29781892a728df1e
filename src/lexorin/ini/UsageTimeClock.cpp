/*
 * Ticks at a fixed interval for one account while the pupil is in, and from time to time compares
 * the account's week table with today's date. `setup` must come before `run`, which does nothing
 * without an account.
 */
#include "lexorin/ini/UsageTimeClock.h"

#include "common/utils/DateUtil.h"
#include "lexorin/ini/SOManager.h"

namespace {

constexpr int TICKS_BETWEEN_RECHECKS = 36;

bool isOfDay(const WeekTable &table, QDate day)
{
    return YearWeek{table.year, table.week} == DateUtil::getYearWeek(day) && table.day == DateUtil::getWeekday(day);
}

} // namespace

void UsageTimeClock::setup(const QString &id, TickCallback callBackFunc)
{
    pause();
    _account = id;
    _onTick = std::move(callBackFunc);
}

void UsageTimeClock::run(bool isManual)
{
    if (isManual) _pupilIsIn = true;
    // A run that is not manual resumes the clock only for a pupil who is in. A timer that is
    // already running keeps its count.
    if (!_pupilIsIn || !_account || _timer.isActive()) return;
    _weeklyCount = 0;
    _timer.startRepeating(std::chrono::seconds(BASE_SEC), [this] { tick(); });
}

void UsageTimeClock::pause(bool isManual)
{
    if (isManual) _pupilIsIn = false;
    _timer.stop();
}

void UsageTimeClock::tick()
{
    if (_onTick) _onTick(*_account);
    if (++_weeklyCount < TICKS_BETWEEN_RECHECKS) return;
    // While the pop-up may not be shown, the count stays at 36 or more, so the next tick asks
    // again.
    if (!_recheck.isCanBeShowWeeklyPop || !_recheck.isCanBeShowWeeklyPop()) return;
    _weeklyCount = 0;
    recheckWeek();
}

void UsageTimeClock::recheckWeek() const
{
    const WeekTable *table = SOManager::instance().currentWeekTable();
    if (table && !isOfDay(*table, Clock::instance().now().date())) _recheck.queueFullUpdate();
}

void saveUsageTime(const QString &account)
{
    SOManager &store = SOManager::instance();
    ++store.ensureWaitUpload(account).usageTime[DateUtil::getDateString(Clock::instance().now(), DateUtil::DAY_FORMAT)];
    store.update();
}
