/*
 * Checks how a question is laid out for display: its four choices become texts, shuffled on
 * request, together with the slot of the right one. It also checks the short codes for question
 * types.
 */
#include "lexorin/quiz/Presentation.h"

#include "platform/clock/Random.h"
#include "support/Printers.h"

#include <set>

namespace {

Question choices(const QJsonValue &answer)
{
    return {{"Choice1", "cat"}, {"Choice2", 7}, {"Choice3", "dog"}, {"Choice4", "dog"}, {"Answer", answer}};
}

} // namespace

TEST(Presentation, RightChoiceIsTheFirstThatEqualsTheAnswer)
{
    Random random(1);
    // Answers are matched as text, so "7" and 7 both find slot 1. Of the two "dog" slots the first
    // counts, and an answer without a match, such as "Dog" or null, gives slot 0.
    const std::pair<QJsonValue, int> cases[] = {{"cat", 0}, {"7", 1}, {7, 1}, {"dog", 2}, {"Dog", 0}, {{}, 0}};
    for (const auto &[answer, slot] : cases) {
        const Options options = arrangeOptions(choices(answer), false, random);
        EXPECT_THAT(options.choices, testing::ElementsAre("cat", "7", "dog", "dog"));
        EXPECT_EQ(options.rightSlot, slot) << answer.toVariant().toString();
    }
}

TEST(Presentation, ShuffledRightChoiceReachesEverySlot)
{
    Random random(1);
    std::set<int> reached;
    for (int draw = 0; draw < 50; ++draw) {
        // The answer 7 occurs once among the choices, so its slot is unambiguous after the
        // shuffle.
        const Options options = arrangeOptions(choices(7), true, random);
        EXPECT_THAT(options.choices, testing::UnorderedElementsAre("cat", "7", "dog", "dog"));
        EXPECT_EQ(options.choices[options.rightSlot], "7");
        reached.insert(options.rightSlot);
    }
    EXPECT_EQ(reached.size(), 4);
}

TEST(Presentation, SchoolKnowsEachTypeByThreeLetters)
{
    QStringList codes;
    for (int type = 0; type < QUESTION_TYPE_COUNT; ++type)
        codes << changeTypeID(nameOf(QuestionType(type)));
    EXPECT_EQ(codes.join(' '), "STW PTW ETC FIB SIP UNS GRO LAC GBP");
    // An unknown type comes back unchanged.
    EXPECT_EQ(changeTypeID("Riddle"), "Riddle");
}
