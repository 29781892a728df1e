/*
 * Chains one-second tweens: the end of each starts the next step, until the steps run out and
 * `finished` goes out.
 */
#include "lexorin/page/evaluation/Countdown.h"

#include "lexorin/resource/SoundResManager.h"

namespace {

constexpr int STEP_COUNT = 4;
constexpr Millis STEP_DURATION = 1s;

} // namespace

void Countdown::start()
{
    SoundResManager::instance().controlOnceSound(SoundTag::COUNTDOWN, SoundCommand::PLAY, 0ms);
    runStep(0);
}

void Countdown::runStep(int step)
{
    // Steps 0 to 3 each run a tween; the call with 4 only reports the end and leaves `_step` at 3.
    if (step == STEP_COUNT) {
        emit changed();
        emit finished();
        return;
    }

    _step = step;
    const auto showFade = [this](double fade) {
        _fade = fade;
        emit changed();
    };
    _tween.start({.duration = STEP_DURATION, .curve = QEasingCurve::InCubic}, showFade,
                 [this, step] { runStep(step + 1); });
}
