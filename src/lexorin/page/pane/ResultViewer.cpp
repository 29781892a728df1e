/*
 * Fills the result pane, raises it and takes it down again. `run` stores the figures, starts a
 * jingle that leads into the looping music, and picks the bear by the rate. `close` only calls the
 * stored callback; lowering the pane and stopping the bear is left to `destroy`.
 */
#include "lexorin/page/pane/ResultViewer.h"

#include "common/utils/Value.h"
#include "lexorin/quiz/Stars.h"
#include "lexorin/resource/QuestionResManager.h"
#include "lexorin/resource/SoundResManager.h"

namespace {

/// The bear cheers for a rate above this, which asks more than passing does.
constexpr int HAPPY_RATE = 50;

} // namespace

void ResultViewer::run(Result result, std::function<void()> callCloseFunc)
{
    _result = std::move(result);
    _callCloseFunc = std::move(callCloseFunc);

    // Strictly above: a rate of 50 still gets the sad bear and the losing jingle, 51 the happy
    // pair.
    const bool isHappy = _result.rate > HAPPY_RATE;
    SoundResManager::instance().controlOnceSoundWithCallBack(
        isHappy ? SoundTag::WIN : SoundTag::LOSE, SoundCommand::PLAY,
        [] { SoundResManager::instance().controlLoopSound(SoundTag::RESULT_MUSIC, SoundCommand::PLAY); }, 0ms);
    _bear = QuestionResManager::instance().gafObject()[isHappy ? "Bear-Happy" : "Bear-Sad"];
    _bear->playLooping();

    emit changed();
    raise();
}

void ResultViewer::destroy()
{
    lower();
    _callCloseFunc = nullptr;
    // The pointer is emptied in the same step, so a second call finds no clip to stop.
    if (Clip *bear = std::exchange(_bear, nullptr)) bear->stop();
    for (const QString jingle : {SoundTag::WIN, SoundTag::LOSE})
        SoundResManager::instance().controlOnceSound(jingle, SoundCommand::STOP);
}

QString ResultViewer::bestScore() const
{
    // The optional is tested, not its value, so a best score of 0 still shows as a number.
    return _result.bestScore ? Value::text(*_result.bestScore) : "----";
}

QString ResultViewer::score() const
{
    return Value::text(_result.score);
}

int ResultViewer::stars() const
{
    return starTier(_result.rate);
}

void ResultViewer::close()
{
    // A copy, because the call destroys the pane.
    if (const auto callCloseFunc = _callCloseFunc) callCloseFunc();
}
