#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

/// One account's weekly tasks, daily check-in and coins. A figure is absent until an answer brings it.
struct WeekTable {
    using Figure = std::optional<double>;

    /// The server's version tag, which goes back as it came, of any JSON type, null too.
    QJsonValue checksum = QStringLiteral("0");

    /// The device's date at the last fetch; `day` counts from Monday 0.
    int year = 0;
    int week = 0;
    int day = 0;

    Figure max_level;
    Figure max_score;
    Figure max_star;
    Figure user_level;
    Figure user_score;
    Figure user_star;
    /// The weekly reward has been granted.
    bool user_success = false;
    /// "0" or "1" for each day from Monday: whether the pupil checked in. Empty until fetched.
    QString user_login;

    /// Coins for one check-in, and for meeting all three tasks.
    Figure login_zt;
    Figure reward_zt;
    /// The pupil's two coin counts.
    Figure total_zt;
    Figure session_zt;

    /// Whether each status pop-up is due, and the totals that its coin counter runs between.
    bool dailyNeedShow = false;
    Figure dailyNeedShowBeforeCoin;
    Figure dailyNeedShowAfterCoin;
    bool weeklyNeedShow = false;
    Figure weeklyNeedShowBeforeCoin;
    Figure weeklyNeedShowAfterCoin;

    QString school_name;
    QString stu_cht_name;
    QString stu_eng_name;

    bool operator==(const WeekTable &) const = default;
};
