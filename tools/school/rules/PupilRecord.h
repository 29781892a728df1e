#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

/// One pupil's week of check-ins and tasks.
struct PupilWeek {
    /// "1" for each day with a check-in, Monday first.
    QString checkIns = "0000000";
    /// The levels played, as they were sent.
    QJsonArray plays;
    bool rewarded = false;
    int coins = 0;

    int levels() const { return int(plays.size()); }
    int score() const;
    /// Plays without a mistake.
    int stars() const;
    /// Takes in a play, unless it is already known.
    void addPlay(const QJsonObject &play);
};

/// All that the school remembers about one pupil. Rows are those of the wire, and one sent twice counts once.
struct PupilRecord {
    struct Best {
        int score = 0;
        /// A fraction from 0 to 1.
        double rate = 0;
    };

    /// The highest level passed, by book.
    QMap<int, int> passedLevels;
    /// By book and level.
    QMap<std::pair<int, int>, Best> bests;
    QJsonArray history;
    /// By date, "yyyy-MM-dd".
    QMap<QString, int> usageSeconds;
    /// Usage rows are increments, so only the stamp of their request tells a resend from more use.
    QStringList recentUsageStamps;
    /// By "year-week".
    QMap<QString, PupilWeek> weeks;
    /// The week that the pupil's game asked for last; a check-in names none.
    QString openWeek;

    void addOverviewRows(const QJsonArray &rows);
    void addDetailRows(const QJsonArray &rows);
    void addHistoryRows(const QJsonArray &rows);
    void addUsageRows(const QJsonArray &rows, const QString &stamp);

    QJsonArray overviewRows() const;
    QJsonArray detailRows() const;
    int coins() const;

    QJsonObject toJson() const;
    static PupilRecord fromJson(const QJsonObject &json);
};
