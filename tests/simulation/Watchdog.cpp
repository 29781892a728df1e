/*
 * Judges after each stretch of time whether the pupil can still get on: no pop-up out of place, no
 * endless wait, no frozen quiz. It adds up the time passed between looks, so the caller has to
 * look often and report the time truly gone by.
 */
#include "simulation/Watchdog.h"

#include "simulation/Diary.h"
#include "simulation/RandomPupil.h"
#include "support/Player.h"

#include <QQuickItem>

namespace {

/// A request has 6 s for its status and 6 s for its body, and a download that still moves is over sooner.
constexpr Millis LONGEST_QUIET = 20s;
constexpr Millis LONGEST_WAIT = 10min;
// Far above the 3 to 8 seconds that the school's books give a question.
constexpr Millis LONGEST_QUESTION = 30s;

void checkPopUpsBelong(const QString &screen, const QStringList &popUps)
{
    static const QStringList ofLogIn{"DialogBox", "ProcessBox", "ProgressBox"};
    for (const QString &popUp : popUps) {
        if ((screen == "Login" && !ofLogIn.contains(popUp)) || (popUp == "ResultViewer" && screen != "Evaluation"))
            violation(popUp + " was left over " + screen);
    }
}

} // namespace

void Watchdog::look(Millis passed)
{
    const QString screen = Player::screenName();
    const QStringList popUps = Player::popUpNames();
    checkPopUpsBelong(screen, popUps);
    checkWaiting(popUps.contains("ProcessBox") || popUps.contains("ProgressBox") ||
                     RandomPupil::buttonsInReach().isEmpty(),
                 passed);
    checkQuizMoves(screen == "Evaluation" && popUps.isEmpty(), passed);
}

void Watchdog::checkWaiting(bool isWaiting, Millis passed)
{
    _waiting = isWaiting ? _waiting + passed : 0ms;
    _sinceWork += passed;
    // Both times must be over the limit: 60 s of waiting with work 5 s ago counts as 5 s.
    if (std::min(_waiting, _sinceWork) > LONGEST_QUIET) violation("the pupil is kept waiting with no work behind it");
    if (_waiting > LONGEST_WAIT) violation("the work behind a pop-up never ends");
}

void Watchdog::checkQuizMoves(bool isQuizOnTop, Millis passed)
{
    const QQuickItem *indicator = isQuizOnTop ? Player::find("indicator") : nullptr;
    const QString question = indicator ? indicator->property("text").toString() : QString();
    // A pop-up empties the remembered text, so the count starts anew after a pause. With looks 5 s
    // apart, the eighth on one question reaches 35 s and fails.
    const bool isSame = std::exchange(_question, question) == question;
    _onQuestion = isQuizOnTop && isSame ? _onQuestion + passed : 0ms;
    if (_onQuestion > LONGEST_QUESTION) violation("the quiz stands still without its pause panel");
}
