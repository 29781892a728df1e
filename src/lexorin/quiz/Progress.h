#pragma once

#include "lexorin/ini/StoreRoot.h"
#include "lexorin/quiz/Scoring.h"

/// What a finished quiz came to.
struct QuizOutcome {
    LevelReport report;
    /// The level's best score before this play, 0 at the first; none for the retry quiz.
    std::optional<double> bestScoreBefore;
    /// The level was begun in another week than that of the stored week table, which must be fetched anew.
    bool needsWeekTable = false;
};

/// Scores a finished quiz and enters it everywhere at once: the wrong words, a level's best values and pass, and what
/// the school is to hear of it. One write of the store then keeps all of that or none.
QuizOutcome recordQuiz(StoreRoot &store, const QuestionInfoSetting &setting, const AnswerSheet &sheet);
