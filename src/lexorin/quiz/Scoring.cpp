/*
 * One pass over the answers sorts the words into right and wrong lists and sums the seconds that
 * right answers saved; rate, score and time spent then follow from those totals.
 */
#include "lexorin/quiz/Scoring.h"

#include "lexorin/quiz/Presentation.h"

#include <cmath>

namespace {

constexpr double POINTS_PER_ANSWER = 100;
constexpr double POINTS_PER_SECOND = 10;

// In whole numbers, because doubles put some halves just too low: 23 of 40 is 58.
int percent(int part, int whole)
{
    // Adding whole before the division rounds halves up: (4600 + 40) / 80 = 58. It requires a
    // whole above 0.
    return (200 * part + whole) / (2 * whole);
}

} // namespace

LevelReport scoreQuiz(const QuestionInfoSetting &setting, const AnswerSheet &sheet)
{
    LevelReport report;
    report.level_indx = setting.selectedBookID;
    report.game_indx = setting.level;
    report.date = sheet.date;

    int right = 0;
    double saved = 0;
    for (const AnsResultItem &answer : sheet.answers) {
        (answer.isRight ? report.correct : report.wrong) << answer.VocabularyNo << changeTypeID(answer.type);
        if (!answer.isRight) continue;
        ++right;
        saved += answer.saveTime;
    }

    const int asked = int(sheet.answers.size());
    report.rate = percent(right, asked);
    // Two right answers that saved 3.5 seconds together give 200 + 35 = 235.
    report.score = std::round(POINTS_PER_ANSWER * right + POINTS_PER_SECOND * saved);
    report.time = std::max(0.0, std::round((setting.Time * asked - saved) * 100) / 100);
    return report;
}
