#pragma once

#include "lexorin/quiz/TimeLeft.h"
#include "platform/display/FrameTimer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Counts one question's time down, ticks aloud through its last seconds and beeps when it is up.
class AnswerTimer : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ text NOTIFY changed)
    /// The filled part of the time bar, which is empty before the first question.
    Q_PROPERTY(double share READ share NOTIFY changed)
public:
    AnswerTimer();

    /// Stands ready with the full time of a new question.
    void reset(double allowedSeconds);
    /// Starts counting, unless it counts already.
    void start() { _ticks.start(); }
    /// Starts counting once the pupil has had a moment to read.
    void startSoon();
    /// Keeps the last reading.
    void stop();

    void pause();
    void resume();

    TimeLeft left() const { return {_allowedSeconds, _ticks.currentCount()}; }
    QString text() const { return left().text(); }
    double share() const { return _allowedSeconds > 0 ? left().share() : 0; }

signals:
    void changed();
    /// Sent at every tick of the last seconds.
    void runningOut();
    void timedOut();

private:
    void tick();

    FrameTimer _ticks;
    Timer _delayedStart;
    double _allowedSeconds = 0;
    bool _wasCounting = false;
};
