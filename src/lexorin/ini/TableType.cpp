/*
 * Turns table and question types into their names and back through one array, which has to stay in
 * the order of `TableType`.
 */
#include "lexorin/ini/TableType.h"

#include <array>

namespace {

constexpr std::array<QStringView, TABLE_TYPE_COUNT> NAMES = {
    u"Vocabulary",     u"LevelSet",   u"SoundToWord", u"PictureToWord",   u"EnglishToChinese", u"FillInTheBlanks",
    u"SoundToPicture", u"Unscramble", u"Grouping",    u"ListenAndChoose", u"GroupingByPic"};
// From here on `QuestionType` runs in the same order: `Grouping` is 6 there, and 2 + 6 finds its
// name at index 8.
constexpr int FIRST_QUESTION_TABLE = int(TableType::SoundToWord);

} // namespace

QString nameOf(TableType type)
{
    return NAMES[int(type)].toString();
}

QString nameOf(QuestionType type)
{
    return NAMES[FIRST_QUESTION_TABLE + int(type)].toString();
}

std::optional<QuestionType> questionTypeNamed(QStringView name)
{
    for (int type = 0; type < QUESTION_TYPE_COUNT; ++type)
        if (NAMES[FIRST_QUESTION_TABLE + type] == name) return QuestionType(type);
    return std::nullopt;
}
