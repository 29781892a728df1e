#pragma once

#include "lexorin/ini/BookData.h"

/// What one quiz is to be: a level of a book, or the retry quiz over the book's wrong words.
struct QuestionInfoSetting {
    QString account;
    int selectedBookID = 0;
    /// From 1; 0 for the retry quiz.
    int level = 0;

    /// The unit whose words a level practises.
    int realUnitLevel = 0;
    /// Whether words of earlier units are mixed in, and for how many of the questions.
    bool MixOtherUnits = false;
    double MixQuestSize = 0;
    /// Whether the options are shuffled.
    bool OptRandom = false;
    /// Seconds for each question.
    double Time = 0;
    /// How many questions a level asks.
    double QuestionSize = 0;
    /// The two headings of the result pane.
    QString Stage;
    QString ChineseType;
    /// The question types that a level asks, in turn. One that is named twice comes up twice as often.
    QStringList Type;

    bool retryWrong() const { return level == 0; }
};

/// A cell that should hold a number and does not counts as 0, and so does every cell of a level that the book lacks.
QuestionInfoSetting readQuestionInfoSetting(const QString &account, int bookID, int level, const BookData &book);
