#pragma once

#include "lexorin/ini/WaitUpload.h"
#include "lexorin/quiz/QuestionInfoSetting.h"

/// How one question was answered.
struct AnsResultItem {
    QString VocabularyNo;
    /// The name of the question's type.
    QString type;
    bool isRight = false;
    /// The seconds that a right answer left on the timer.
    double saveTime = 0;
};

/// The answers of one quiz, in the order of asking.
struct AnswerSheet {
    /// When the first question was shown, "yyyy-MM-dd HH:mm:ss".
    QString date;
    QList<AnsResultItem> answers;
};

/// Marks a sheet that has at least one answer. What the play means for the pupil's records is `recordQuiz`'s to add.
LevelReport scoreQuiz(const QuestionInfoSetting &setting, const AnswerSheet &sheet);
