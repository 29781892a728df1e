/*
 * Gathers the settings of one quiz from one of two sources. A level takes its row of the book's
 * limit table, whose text cells become flags, numbers and a list of types. The retry quiz has no
 * row: it gets fixed values and leaves the unit, question count and types at their defaults.
 */
#include "lexorin/quiz/QuestionInfoSetting.h"

namespace {

constexpr double RETRY_SECONDS = 10;

void readRow(QuestionInfoSetting &setting, const LevelSet &row)
{
    const auto isYes = [&](const char *column) { return row.text(column).toUpper() == u"YES"; };
    const auto number = [&](const char *column) { return row.number(column).value_or(0); };

    setting.realUnitLevel = row.integer("Unit");
    setting.MixOtherUnits = isYes("MixOtherUnits");
    // Mixed questions cannot outnumber the quiz: 12 of 10 becomes 10.
    setting.MixQuestSize = std::min(number("MixQuest"), number("Question"));
    setting.OptRandom = isYes("Random");
    setting.Time = number("Time");
    setting.QuestionSize = number("Question");
    setting.Stage = row.text("Stage");
    setting.ChineseType = row.text("ChineseType");
    setting.Type = row.text("Type").split(u'#', Qt::SkipEmptyParts);
}

} // namespace

QuestionInfoSetting readQuestionInfoSetting(const QString &account, int bookID, int level, const BookData &book)
{
    QuestionInfoSetting setting;
    setting.account = account;
    setting.selectedBookID = bookID;
    setting.level = level;
    // Reads the level, which must therefore be set first.
    if (setting.retryWrong()) {
        setting.OptRandom = true;
        setting.Time = RETRY_SECONDS;
        setting.Stage = "突破重危";
        setting.ChineseType = "混合題型";
    } else {
        readRow(setting, book.limit.value(level - 1));
    }
    return setting;
}
