/*
 * Turns a finished quiz into changes of the stored account and into entries that wait for upload.
 * The quiz is scored first, then the path splits. A retry quiz only takes words off the wrong
 * list, while a level adds to it, raises the best values and the pass, and queues a weekly item.
 * Some helpers also write into the report, so it joins the usage history last.
 */
#include "lexorin/quiz/Progress.h"

#include "common/utils/DateUtil.h"

#include <cmath>

namespace {

/// A level is passed with a rate above this.
constexpr int PASS_RATE = 20;

void noteWrongWords(QStringList &wrongwords, const QList<AnsResultItem> &answers)
{
    for (const AnsResultItem &answer : answers) {
        if (answer.isRight) continue;
        // Removing before prepending keeps a missed word in the list once, with the latest miss in
        // front.
        wrongwords.removeAll(answer.VocabularyNo);
        wrongwords.prepend(answer.VocabularyNo);
    }
}

void dropMasteredWords(QStringList &wrongwords, const QList<AnsResultItem> &answers)
{
    std::map<QString, bool> isAlwaysRight;
    // One right and one wrong answer to the same word come to true & false, so that word stays in
    // the list.
    for (const AnsResultItem &answer : answers)
        isAlwaysRight.try_emplace(answer.VocabularyNo, true).first->second &= answer.isRight;
    // A word that was not asked gets a new false entry here and stays too.
    wrongwords.removeIf([&](const QString &word) { return isAlwaysRight[word]; });
}

/// Returns the best score as it was.
double raiseBestValues(LearnData &learnData, LevelReport &report)
{
    const int index = report.game_indx - 1;
    // Must be asked before the [] below, which inserts a missing entry.
    const bool isFirstPlay = !learnData.bestscore.contains(index);
    const double before = learnData.bestscore[index];

    // Only the whole part of the old score counts: a stored 845.6 yields to 846 but not to 845.
    if (isFirstPlay || report.score > std::trunc(before)) {
        learnData.bestscore[index] = report.score;
        report.levelDetailUpdate = true;
    }
    if (isFirstPlay || !learnData.bestrate.contains(index) || learnData.bestrate[index] < report.rate) {
        learnData.bestrate[index] = report.rate;
        report.levelDetailUpdate = true;
    }
    return before;
}

void raisePass(LearnData &learnData, LevelReport &report)
{
    const int level = report.game_indx;
    // A rate of exactly 20, such as 1 right of 5, does not pass, and replaying a lower level
    // leaves a higher pass alone.
    if (report.rate <= PASS_RATE || learnData.pass >= level) return;
    learnData.pass = level;
    learnData.openLevel = level;
    report.levelPass = level;
}

EvaluationSuccessItem weeklyItem(const LevelReport &report)
{
    const YearWeek begun = DateUtil::getYearWeek(report.date);
    return {.levelID = QString("%1-%2").arg(report.level_indx).arg(report.game_indx),
            .date = report.date,
            .year = begun.year,
            .week = begun.week,
            .score = QString::number(report.score, 'f', 0),
            .fullstar = report.rate == 100};
}

} // namespace

QuizOutcome recordQuiz(StoreRoot &store, const QuestionInfoSetting &setting, const AnswerSheet &sheet)
{
    AccountSO &account = store.ensureAccount(setting.account);
    LearnData &learnData = account.learnData[setting.selectedBookID];
    WaitUpload &pending = store.waitUpload[setting.account];

    QuizOutcome outcome;
    outcome.report = scoreQuiz(setting, sheet);
    if (setting.retryWrong()) {
        dropMasteredWords(learnData.wrongwords, sheet.answers);
    } else {
        noteWrongWords(learnData.wrongwords, sheet.answers);
        outcome.bestScoreBefore = raiseBestValues(learnData, outcome.report);
        raisePass(learnData, outcome.report);

        const EvaluationSuccessItem item = weeklyItem(outcome.report);
        const auto &table = account.weektable;
        outcome.needsWeekTable = !table || table->year != item.year || table->week != item.week;
        pending.tempEvaluationSuccess.append(item);
    }
    pending.tempUsageHistory.append(outcome.report);
    return outcome;
}
