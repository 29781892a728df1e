#pragma once

#include "platform/clock/FrameStep.h"

#include <QEasingCurve>

/// Moves a value from 0 to 1 along a curve, one step a frame.
class Tween {
public:
    struct Motion {
        Millis delay = 0ms;
        Millis duration = 0ms;
        QEasingCurve curve;
    };
    using Update = std::function<void(double value)>;

    /// Replaces a running motion. `update(0)` is called at once; `done` may start the tween again.
    void start(const Motion &motion, Update update, Clock::Call done = {});
    void stop();

    /// Freezes a running motion where it stands.
    void hold() { _step.stop(); }
    void resume();

    /// True from a start until the end, also while held.
    bool isActive() const { return bool(_update); }

private:
    void advance(Millis passed);

    Motion _motion;
    Update _update;
    Clock::Call _done;
    Millis _elapsed = 0ms;
    FrameStep _step;
};
