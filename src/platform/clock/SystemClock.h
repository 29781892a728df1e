#pragma once

#include "platform/clock/Clock.h"

#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>

/// Real time, delivered on Qt's event loop.
class SystemClock : public Clock {
public:
    SystemClock();
    /// Waits for the offloaded work, which may offload more as it ends.
    ~SystemClock() override;

    /// Waits at most `patience` for the offloaded work; false where some is still running then, as a read from a card
    /// that hangs may for ever.
    bool finishWork(Millis patience);

    Millis elapsed() const override { return Millis(_sinceStart.elapsed()); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

protected:
    void offload(Call work, Call done) override;
    void callDue();

private:
    void onScheduled() override { armAlarm(); }
    void armAlarm();

    QElapsedTimer _sinceStart;
    QTimer _alarm;
    QThreadPool _workers; // Last, so that it has finished before the alarm it reports through goes.
};
