/*
 * Counts down by ticks: `_ticks` holds the time used, and each reading is worked out from it and
 * the allowed seconds. A question goes through `reset`, then `start` or `startSoon`, and ends with
 * `stop` or by running out in `tick`.
 */
#include "lexorin/page/evaluation/AnswerTimer.h"

#include "lexorin/resource/SoundResManager.h"

namespace {

constexpr Millis READING_TIME = 1s;
constexpr double WARNING_VOLUME = 0.9;

void warn(const QString &tag)
{
    SoundResManager::instance().controlOnceAssetSound(tag, SoundCommand::PLAY, SoundResManager::LEAD_IN,
                                                      WARNING_VOLUME);
}

} // namespace

AnswerTimer::AnswerTimer() : _ticks(TimeLeft::TICK, [this] { tick(); }) {}

void AnswerTimer::reset(double allowedSeconds)
{
    _delayedStart.stop();
    _ticks.reset();
    _allowedSeconds = allowedSeconds;
    emit changed();
}

void AnswerTimer::startSoon()
{
    _delayedStart.start(READING_TIME, [this] { start(); });
}

void AnswerTimer::stop()
{
    _delayedStart.stop();
    _ticks.stop();
    SoundResManager::instance().controlOnceAssetSound(SoundTag::LAST_SECONDS, SoundCommand::STOP);
}

void AnswerTimer::pause()
{
    _delayedStart.hold();
    // Remembered so that `resume` does not start a clock that was still waiting or already
    // stopped.
    _wasCounting = _ticks.running();
    _ticks.stop();
}

void AnswerTimer::resume()
{
    _delayedStart.resume();
    if (_wasCounting) start();
}

void AnswerTimer::tick()
{
    // One reading serves both tests below, whatever the receivers of the signals do in between.
    const TimeLeft now = left();
    emit changed();

    if (now.isRunningOut()) {
        // Started only when silent, so that the following ticks do not restart the sound.
        if (SoundResManager::instance().lookSoundStatus(SoundTag::LAST_SECONDS) == SoundStatus::STOP)
            warn(SoundTag::LAST_SECONDS);
        emit runningOut();
    }
    if (now.isUp()) {
        // Stops before `timedOut` goes out, so a receiver may set up the next question at once
        // without having it stopped here.
        stop();
        warn(SoundTag::TIME_UP);
        emit timedOut();
    }
}
