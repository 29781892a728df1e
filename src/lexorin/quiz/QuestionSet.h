#pragma once

#include "common/utils/RandomSource.h"
#include "lexorin/quiz/QuestionInfoSetting.h"

/// Draws a quiz's questions, in the order of asking: a level's quota, or one for each wrong word that the book knows.
/// Empty if the quiz cannot be played, for want of questions or of time to answer them.
QList<Question> buildQuestionSet(const QuestionInfoSetting &setting, const BookData &book,
                                 const QStringList &wrongwords, RandomSource &random);
