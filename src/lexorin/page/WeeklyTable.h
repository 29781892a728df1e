/*
 * Offers the weekly board to its view in two ways. The texts are properties that share the signal
 * `refreshed`, so they are reread together after a refresh. The marks are handed out by index, and
 * their pointers stay the same while only their looks change.
 */
#pragma once

#include "lexorin/page/Screen.h"
#include "lexorin/ui/Mark.h"

/// The weekly task board: the pupil's coins, check-ins and tasks as the device last stored them.
class WeeklyTable : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
    Q_PROPERTY(QString student MEMBER _student NOTIFY refreshed)
    Q_PROPERTY(QString totalCoins MEMBER _totalCoins NOTIFY refreshed)
    Q_PROPERTY(QString termCoins MEMBER _termCoins NOTIFY refreshed)
    Q_PROPERTY(QString checkInCoins MEMBER _checkInCoins NOTIFY refreshed)
    Q_PROPERTY(QString rewardCoins MEMBER _rewardCoins NOTIFY refreshed)
    Q_PROPERTY(QStringList targets MEMBER _targets NOTIFY refreshed)
    Q_PROPERTY(QStringList progress MEMBER _progress NOTIFY refreshed)
public:
    explicit WeeklyTable(AssetHolder &main);

    // `day` counts from 0 and is not checked; with the seven marks asked for, it runs to 6.
    Q_INVOKABLE Mark *dayMark(int day) const { return _dayMarks[day]; }
    Q_INVOKABLE Mark *taskMark(int task) const { return _taskMarks[task]; }

public slots:
    // Once the screen is retired or destroyed, `data` has no receivers left and this has no
    // effect.
    void back() { send({ACTIVE_BACK}); }

private:
    void refresh() override;
    void tearDown() override;

    QString _student;
    QString _totalCoins;
    QString _termCoins;
    QString _checkInCoins;
    QString _rewardCoins;
    QStringList _targets;
    QStringList _progress;
    QList<Mark *> _dayMarks;
    QList<Mark *> _taskMarks;
};
