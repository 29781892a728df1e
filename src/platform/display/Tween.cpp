/*
 * Runs a motion on a frame step; `_update` being set tells a held motion from a stopped one.
 */
#include "platform/display/Tween.h"

void Tween::start(const Motion &motion, Update update, Clock::Call done)
{
    stop();
    _motion = motion;
    _update = std::move(update);
    _done = std::move(done);
    _elapsed = 0ms;
    resume();
    _update(0);
}

void Tween::stop()
{
    _step.stop();
    _update = nullptr;
    _done = nullptr;
}

void Tween::resume()
{
    if (isActive() && !_step.isActive()) _step.start([this](Millis passed) { advance(passed); });
}

void Tween::advance(Millis passed)
{
    _elapsed += passed;
    const Millis moving = _elapsed - _motion.delay;
    if (moving <= 0ms) return;
    // With a delay of 100 ms and a duration of 200, 150 ms gives a progress of 0.25.
    if (moving < _motion.duration)
        return _update(_motion.curve.valueForProgress(double(moving.count()) / double(_motion.duration.count())));

    _update(1);
    // Copied because `stop` clears it, and stopped first so that `done` may start anew.
    const Clock::Call done = _done;
    stop();
    if (done) done();
}
