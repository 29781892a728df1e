/*
 * Drives one quiz as a chain of signals. begin starts the countdown, whose end leads to the first
 * question; a choice or a timeout closes the question, the feedback judges it, and the feedback's
 * end asks for the next. The size of _sheet.answers is the quiz's only position counter, and once
 * it equals the size of the question set the outcome is recorded and shown. freeze and resume hold
 * and release the timed parts together, and tearDown freezes them without a resume.
 */
#include "lexorin/page/Evaluation.h"

#include "common/utils/DateUtil.h"
#include "common/utils/StringUtil.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/page/evaluation/QuizSounds.h"
#include "lexorin/popview/DialogBox.h"
#include "lexorin/quiz/Progress.h"
#include "lexorin/quiz/QuestionSet.h"
#include "lexorin/resource/QuestionResManager.h"
#include "lexorin/resource/SoundResManager.h"
#include "lexorin/webservice/WeeklyTableUpdate.h"
#include "platform/clock/Random.h"

namespace {

/// Lets the root finish showing a quiz that cannot be played before it is asked to take it down.
constexpr Millis GIVE_UP_DELAY = 100ms;

} // namespace

Evaluation::Evaluation(AssetHolder &)
{
    connect(&_countdown, &Countdown::finished, this, &Evaluation::beginQuestions);
    connect(&_question, &AskedQuestion::heard, this, &Evaluation::startTimerIfOpen);
    connect(&_timer, &AnswerTimer::runningOut, &_bears, &Bears::hurry);
    // A timeout takes the same path as a choice, with NO_SLOT in place of the chosen slot.
    connect(&_timer, &AnswerTimer::timedOut, this, [this] { closeQuestion(AskedQuestion::NO_SLOT); });
    connect(&_feedback, &AnswerFeedback::judged, this, &Evaluation::showVerdict);
    connect(&_feedback, &AnswerFeedback::finished, this, &Evaluation::nextQuestion);
}

void Evaluation::refresh()
{
    SOManager &store = SOManager::instance();
    const BookData &book = store.selectedBook();
    const LearnData &learnData = store.selectedLearnData();
    // The settings come first because the question set is built from them. Without an open level,
    // 0 is passed.
    _questionInfoSetting = readQuestionInfoSetting(store.preference().account, store.currentAccount().selectedBookID,
                                                   learnData.openLevel.value_or(0), book);
    _questionSet = buildQuestionSet(_questionInfoSetting, book, learnData.wrongwords, Random::instance());
}

void Evaluation::begin()
{
    if (_questionSet.isEmpty())
        _givingUp.start(GIVE_UP_DELAY, [this] { leave(); });
    else
        _countdown.start();
    // A quiz that was paused before it could be seen starts held.
    if (_isPause) {
        _givingUp.hold();
        _countdown.pause();
    }
}

QString Evaluation::indicator() const
{
    const auto figure = [](qsizetype number) { return StringUtil::convertFormatPrefixString(number, 2, "0"); };
    const qsizetype shown = _sheet.answers.size();
    // Before the first question this reads 00/00; with 3 of 10 shown it reads 03/10.
    return figure(shown) + '/' + figure(shown == 0 ? 0 : _questionSet.size());
}

void Evaluation::beginQuestions()
{
    SoundResManager::instance().controlLoopSound(SoundTag::QUIZ_MUSIC, SoundCommand::PLAY);
    // The sheet is dated when the questions start, so the countdown does not count.
    _sheet.date = DateUtil::getDateString(Clock::instance().now(), DateUtil::DATE_TIME_FORMAT);
    nextQuestion();
}

void Evaluation::nextQuestion()
{
    // The last verdict's veil stays under the result pane.
    if (_sheet.answers.size() == _questionSet.size()) return openResultViewer();

    _feedback.liftVeil();
    // The size before the append is the index of the next question: after 3 questions it picks
    // index 3, the fourth, and the append then makes the indicator read 04.
    const Question &question = _questionSet.at(_sheet.answers.size());
    _sheet.answers.append({question.text("VocabularyNo"), question.text("Type")});
    _bears.calmDown();
    _timer.reset(_questionInfoSetting.Time);
    _question.ask(question, _questionInfoSetting.OptRandom);
    // A question with a recording waits for the heard signal instead, which starts the timer
    // through startTimerIfOpen.
    if (!_question.hasRecording()) _timer.startSoon();
    emit refreshed();
}

void Evaluation::replayRecording()
{
    if (!_question.hasRecording()) return;
    // Silences the feedback first, since a replay is also possible after the question has been
    // answered.
    _feedback.hush();
    _question.playRecording();
    startTimerIfOpen();
}

void Evaluation::startTimerIfOpen()
{
    // A recording may be heard or replayed after the question has closed, and the timer must then
    // stay still.
    if (_question.isOpen()) _timer.start();
}

void Evaluation::choose(int slot)
{
    // Drops a choice made after the question has closed, so that one question is not judged twice.
    if (!_question.isOpen()) return;
    // Stopped before closing, so that a timeout cannot close the same question again; the time
    // left is still read afterwards.
    _timer.stop();
    _question.stopRecording();
    closeQuestion(slot);
}

void Evaluation::closeQuestion(int chosenSlot)
{
    // Must precede isAnsweredRight, which judges the slot handed over here.
    _question.close(chosenSlot);
    AnsResultItem &answer = _sheet.answers.last();
    answer.isRight = _question.isAnsweredRight();
    // Only a right answer is credited with the time left; a wrong or missing one keeps the
    // default.
    if (answer.isRight) answer.saveTime = _timer.left().seconds();
    _feedback.give(answer.isRight);
}

void Evaluation::showVerdict(bool isRight)
{
    _question.stopRecording();
    if (isRight)
        _bears.calmDown();
    else
        _bears.hurry();
}

void Evaluation::openResultViewer()
{
    _question.stopRecording();
    SoundResManager::instance().controlLoopSound(SoundTag::QUIZ_MUSIC, SoundCommand::STOP);

    SOManager &store = SOManager::instance();
    // The viewer and the weekly job below both draw on this outcome, so the quiz is recorded
    // before either.
    const QuizOutcome outcome = recordQuiz(store.root(), _questionInfoSetting, _sheet);
    store.update();

    _resultViewer.run({.stage = _questionInfoSetting.Stage,
                       .kind = _questionInfoSetting.ChineseType,
                       .rate = outcome.report.rate,
                       .bestScore = outcome.bestScoreBefore,
                       .score = outcome.report.score},
                      [this] {
                          SoundResManager::instance().click();
                          leave();
                      });

    using enum WeeklyTableUpdate::JobType;
    const auto job = outcome.needsWeekTable ? FullUpdate : HalfUpdate;
    // The weekly job is not run here but handed to the receiver of the event. The callback copies
    // job and does not capture this screen, so it does not depend on the screen's lifetime.
    send({.active = REPORT_BACK, .callBack = [job] { WeeklyTableUpdate::instance().run(job); }});
}

void Evaluation::leave()
{
    send({.active = ACTIVE_BACK, .level = _questionInfoSetting.level});
}

void Evaluation::takeBreak()
{
    SoundResManager::instance().click();
    pause();
}

void Evaluation::pause()
{
    if (_isPause || _resultViewer.isUp()) return;
    freeze();
    // Kept out of freeze because tearDown uses that too, and stops the sounds instead of pausing
    // them.
    QuizSounds::pause();
    DialogBox::instance().showByPause([this] { leave(); }, [this] { resume(); });
}

void Evaluation::freeze()
{
    // exchange sets the flag and returns its old value, so tearing down an already paused quiz
    // does not pause the parts twice.
    if (std::exchange(_isPause, true)) return;
    _givingUp.hold();
    _bears.pause();
    _countdown.pause();
    _question.pause();
    _timer.pause();
    _feedback.pause();
}

void Evaluation::resume()
{
    // Releases every part that freeze holds; a part added to one must be added to the other.
    _givingUp.resume();
    _bears.resume();
    _countdown.resume();
    _question.resume();
    _timer.resume();
    _feedback.resume();
    QuizSounds::resume();
    _isPause = false;
}

// Frozen for good, the parts never again touch the clips that are released here.
void Evaluation::tearDown()
{
    freeze();
    _question.stopRecording();
    QuizSounds::stop();
    _resultViewer.destroy();
    QuestionResManager::instance().clear();
}
