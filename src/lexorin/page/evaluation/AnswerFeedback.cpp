/*
 * Plays the verdict in steps: `give` starts the suspense, `reveal` announces the judgement and
 * starts clip and sound, and the end of the clip leads to `finish`. Pausing works in every step,
 * since timer, clip and sound are each halted only if they are there.
 */
#include "lexorin/page/evaluation/AnswerFeedback.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/resource/QuestionResManager.h"

namespace {

constexpr Millis SUSPENSE = 500ms;

} // namespace

void AnswerFeedback::give(bool isRight)
{
    _isRight = isRight;
    _suspense.start(SUSPENSE, [this] { reveal(); });
}

void AnswerFeedback::liftVeil()
{
    if (std::exchange(_isVeiled, false)) emit changed();
}

void AnswerFeedback::pause()
{
    _suspense.hold();
    if (_clip) _clip->stop();
    // The position must be read before `hush` destroys the channel. A sound that has already ended
    // leaves none, so `resume` does not play it again.
    if (_echo) _echoPausedAt = _echo->position();
    hush();
}

void AnswerFeedback::resume()
{
    _suspense.resume();
    if (_clip) _clip->play();
    if (const auto position = std::exchange(_echoPausedAt, std::nullopt)) playEcho(*position);
}

void AnswerFeedback::reveal()
{
    emit judged(_isRight);
    _isVeiled = true;
    _clip = QuestionResManager::instance().gafObject()[_isRight ? "RightAnime" : "WrongAnime"];
    // The clip is fetched anew for each verdict; a lasting connection would pile up and run
    // `finish` several times.
    connect(_clip, &Clip::complete, this, &AnswerFeedback::finish, Qt::SingleShotConnection);
    _clip->playOnce();
    playEcho(0ms);
    emit changed();
}

void AnswerFeedback::playEcho(Millis position)
{
    const QuestionResManager &assets = QuestionResManager::instance();
    _echo.emplace(_isRight ? assets.rightSound() : assets.wrongSound(),
                  Playback{.start = position, .volume = SOManager::instance().setting().soundVol}, [this] { hush(); });
}

void AnswerFeedback::finish()
{
    hush();
    _clip = nullptr;
    emit changed();
    emit finished();
}
