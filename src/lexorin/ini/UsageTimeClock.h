#pragma once

#include "platform/clock/Timer.h"

/// Counts the time that a pupil spends in the game, and notices when the date has moved past the last check-in.
class UsageTimeClock : public Service<UsageTimeClock> {
public:
    static constexpr int BASE_SEC = 5;

    using TickCallback = std::function<void(const QString &account)>;

    /// How the clock reaches the root and the weekly job.
    struct WeeklyRecheck {
        /// Neither the quiz nor the log-in screen is up.
        std::function<bool()> isCanBeShowWeeklyPop;
        /// Queues a full weekly update for the current account.
        std::function<void()> queueFullUpdate;
    };

    explicit UsageTimeClock(WeeklyRecheck recheck = {}) : _recheck(std::move(recheck)) {}

    void setWeeklyRecheck(WeeklyRecheck recheck) { _recheck = std::move(recheck); }

    /// Binds the clock to an account. It does not count until `run`.
    void setup(const QString &id, TickCallback callBackFunc);
    /// A manual call is the pupil entering or leaving the menus; any other is the game changing between foreground
    /// and background, and resumes only what a manual call started.
    void run(bool isManual = true);
    void pause(bool isManual = true);

private:
    void tick();
    void recheckWeek() const;

    WeeklyRecheck _recheck;
    std::optional<QString> _account;
    TickCallback _onTick;
    bool _pupilIsIn = false;
    int _weeklyCount = 0;
    Timer _timer;
};

/// The tick callback: adds one tick to the account's count for today and writes the store.
void saveUsageTime(const QString &account);
