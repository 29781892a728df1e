/*
 * A fixed table gives each question type its short code and the parts that are put before the
 * pupil, and two lookups read from it. The code lookup must first turn a name into a type.
 * Independent of the table, the last function spreads a question's four choices over the slots and
 * tracks where the right one lands.
 */
#include "lexorin/quiz/Presentation.h"

#include "common/utils/ArrayUtil.h"

#include <array>

namespace {

struct TypeRow {
    QuestionType type;
    const char *code;
    Presentation presentation;
};

constexpr std::array<TypeRow, QUESTION_TYPE_COUNT> TYPES = {{
    {QuestionType::PictureToWord, "PTW", {.picture = true}},
    {QuestionType::SoundToWord, "STW", {.recording = true}},
    {QuestionType::EnglishToChinese, "ETC", {.text = true}},
    {QuestionType::FillInTheBlanks, "FIB", {.picture = true, .text = true}},
    {QuestionType::SoundToPicture, "SIP", {.recording = true, .pictureOptions = true}},
    {QuestionType::Unscramble, "UNS", {.picture = true, .text = true}},
    {QuestionType::Grouping, "GRO", {.text = true, .caption = true}},
    {QuestionType::GroupingByPic, "GBP", {.text = true, .caption = true, .pictureOptions = true}},
    {QuestionType::ListenAndChoose, "LAC", {.recording = true, .text = true}},
}};

const TypeRow &rowOf(QuestionType type)
{
    // The search result is dereferenced unchecked, so every type needs its row in the table.
    return *std::ranges::find(TYPES, type, &TypeRow::type);
}

} // namespace

Presentation presentationOf(QuestionType type)
{
    return rowOf(type).presentation;
}

QString changeTypeID(const QString &orgType)
{
    const auto type = questionTypeNamed(orgType);
    return type ? rowOf(*type).code : orgType;
}

Options arrangeOptions(const Question &question, bool shuffle, RandomSource &random)
{
    const QStringList choices = {question.text("Choice1"), question.text("Choice2"), question.text("Choice3"),
                                 question.text("Choice4")};
    // Indexed by choice and holding slots: with {2, 0, 3, 1}, Choice1 goes to slot 2, and a right
    // Choice2 gives rightSlot 0.
    std::array slotOf = {0, 1, 2, 3};
    if (shuffle) slotOf = ArrayUtil::randomArr(slotOf, random);

    // indexOf gives -1 when nothing matches, which must not reach slotOf as an index.
    const qsizetype rightChoice = std::max<qsizetype>(0, choices.indexOf(question.text("Answer")));
    Options options{QStringList(choices.size()), slotOf[rightChoice]};
    for (qsizetype choice = 0; choice < choices.size(); ++choice)
        options.choices[slotOf[choice]] = choices[choice];
    return options;
}
