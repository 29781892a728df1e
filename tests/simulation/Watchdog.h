#pragma once

#include "platform/clock/Clock.h"

#include <QStringList>

/// Sees that the game never leaves the pupil stuck. Only time in the foreground counts.
class Watchdog {
public:
    /// A request has left the device.
    void noteWork() { _sinceWork = 0ms; }
    /// Looks at the stage, which has had `passed` since the last look.
    void look(Millis passed);

private:
    void checkWaiting(bool isWaiting, Millis passed);
    void checkQuizMoves(bool isQuizOnTop, Millis passed);

    Millis _waiting = 0ms;
    Millis _sinceWork = 0ms;
    QString _question;
    Millis _onQuestion = 0ms;
};
