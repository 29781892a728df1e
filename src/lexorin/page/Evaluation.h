#pragma once

#include "lexorin/page/Screen.h"
#include "lexorin/page/evaluation/AnswerFeedback.h"
#include "lexorin/page/evaluation/AnswerTimer.h"
#include "lexorin/page/evaluation/AskedQuestion.h"
#include "lexorin/page/evaluation/Bears.h"
#include "lexorin/page/evaluation/Countdown.h"
#include "lexorin/page/pane/ResultViewer.h"
#include "lexorin/quiz/Scoring.h"

/// One quiz, on the selected book's open level: the countdown, each question in turn, then the result.
/// `QuestionResManager` must have loaded; the screen clears it when it goes. Only a finished quiz is stored.
class Evaluation : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
    Q_PROPERTY(Countdown *countdown READ countdown CONSTANT)
    Q_PROPERTY(AskedQuestion *question READ question CONSTANT)
    Q_PROPERTY(AnswerTimer *timer READ timer CONSTANT)
    Q_PROPERTY(AnswerFeedback *feedback READ feedback CONSTANT)
    Q_PROPERTY(Bears *bears READ bears CONSTANT)
    /// The question's number and the number of questions: "03/10".
    Q_PROPERTY(QString indicator READ indicator NOTIFY refreshed)
public:
    explicit Evaluation(AssetHolder &);

    /// Freezes the quiz behind the pause panel, unless it is paused or over already.
    void pause();

    Countdown *countdown() { return &_countdown; }
    AskedQuestion *question() { return &_question; }
    AnswerTimer *timer() { return &_timer; }
    AnswerFeedback *feedback() { return &_feedback; }
    Bears *bears() { return &_bears; }
    QString indicator() const;

public slots:
    void choose(int slot);
    void replayRecording();
    /// The stop button.
    void takeBreak();

private:
    void refresh() override;
    void begin() override;
    void beginQuestions();
    void nextQuestion();
    void startTimerIfOpen();
    void closeQuestion(int chosenSlot);
    void showVerdict(bool isRight);
    void openResultViewer();
    void leave();

    void freeze();
    void resume();
    void tearDown() override;

    QuestionInfoSetting _questionInfoSetting;
    QList<Question> _questionSet;
    /// Has an entry for every question that has been shown.
    AnswerSheet _sheet;
    bool _isPause = false;

    Countdown _countdown;
    AskedQuestion _question;
    AnswerTimer _timer;
    AnswerFeedback _feedback;
    Bears _bears;
    ResultViewer _resultViewer;
    Timer _givingUp;
};
