#pragma once

#include "lexorin/ini/AccountSO.h"
#include "school/rules/School.h"

/// A quiz as the pupil saw it.
struct Play {
    QString account;
    int book = 0;
    /// 0 for the retry quiz.
    int level = 0;
    /// When the first question came.
    QDateTime begun;
    /// From the result pane; the rate is a percent.
    int rate = 0;
    int score = 0;

    QString description() const;
};

/// The pupils' work, kept apart from the game, to hold the device and the school against.
class Ledger {
public:
    using Accounts = std::map<QString, AccountSO>;

    /// A result pane has come up.
    void enter(const Play &play) { _entries.append({play}); }
    /// Notes the latest week that the device has been in: the game drops weekly results of earlier ones.
    void noteDate(QDate today) { _latestDay = std::max(_latestDay, today); }
    QDate latestDay() const { return _latestDay; }

    /// No pupil's progress has fallen since the last call. Unless `mayLackWrites`, all of it must now survive a kill.
    void checkProgress(const Accounts &accounts, bool mayLackWrites);
    /// The same for what a restarted game has found. Returns how many plays are excused because the disk was full.
    int checkRestart(const Accounts &accounts, bool mayLackWrites);

    /// The account holds no play, passed level or score but its pupil's own.
    void checkOwnership(const QString &account, const PupilRecord &record) const;
    /// After a log-in without faults: the school has every play, and all the progress that the device shows.
    void checkSettled(const QString &account, const PupilRecord &record) const;

private:
    enum class Fate { AtRisk, Owed, Excused };

    struct Entry {
        Play play;
        Fate fate = Fate::AtRisk;
    };

    bool anyPlay(const QString &account, const std::function<bool(const Play &)> &matches) const;
    void checkHeld(const Play &play, const PupilRecord &record) const;

    QList<Entry> _entries;
    QDate _latestDay;
    Accounts _seen;
    Accounts _durable;
};
