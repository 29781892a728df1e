/*
 * Checks list helpers with values that differ in type but look alike, such as 1, "1" and 1.0.
 * Shuffles take their chance from scripted draws, so their results are exact.
 */
#include "common/utils/ArrayUtil.h"
#include "common/ScriptedDraws.h"
#include "support/Printers.h"

using namespace ArrayUtil;
using testing::ElementsAre;

namespace {

// An invalid entry becomes a record without the key, not one with an empty value.
QVariantList recordsOf(const QVariantList &numbers)
{
    QVariantList records;
    for (const QVariant &number : numbers)
        records.append(number.isValid() ? QVariantMap{{"No", number}} : QVariantMap());
    return records;
}

} // namespace

TEST(ArrayUtil, EachShuffleDrawsOncePerElement)
{
    struct Case {
        QString list;
        std::vector<double> draws;
        QString exchanged, even;
    };
    // Draws 0.5, 0.1, 0.9, 0.3 fit swapping places 0 to 3 in turn with place floor(draw * 4):
    // cbad, bcad, bcda, badc. The even shuffle works from the last place down over a shrinking
    // range: abdc, then dbac.
    const Case cases[] = {
        {"", {}, "", ""},
        {"a", {0.9}, "a", "a"},
        {"abcd", {0.5, 0.1, 0.9, 0.3}, "badc", "dbac"},
        {"abcd", {0.3, 0.7, 0.2, 0.9}, "acbd", "dacb"},
    };
    for (const auto &[list, draws, exchanged, even] : cases) {
        ScriptedDraws first(draws), second(draws);
        QString shuffled = list;
        shuffleQueue(shuffled, first);
        EXPECT_EQ(shuffled, exchanged);
        EXPECT_EQ(randomArr(list, second), even);
    }
}

TEST(ArrayUtil, FindsTheFirstLooselyEqualKey)
{
    const QVariantList records = recordsOf({7, "12", 12, {}});
    // Number 12 already matches the text "12" at 1, but text "012" differs from text "12" and
    // matches the number at 2.
    for (const auto &[probe, index] : {std::pair<QVariant, int>{12, 1}, {"012", 2}, {{}, 3}, {0, -1}})
        EXPECT_EQ(obtainIndex(records, {{"No", probe}}, "No"), index) << Value::text(probe);

    struct Word {
        int number;
    };
    EXPECT_EQ(obtainIndex(std::vector<Word>{{7}, {12}}, "12", &Word::number), 1);
}

TEST(ArrayUtil, RemovalsCompareStrictlyOrLooselyAsPromised)
{
    const QVariantList mixed{1, "1", 2, 1.0, "2"};
    QVariantList withoutAny = mixed, withoutOne = mixed, subtracted = mixed;
    updateByRemove(withoutAny, {1, "2"});
    // The value is an element of the list being changed, yet 1.0 must go as well as the first 1.
    updateByOneRemove(withoutOne, withoutOne[0]);
    // The two "1" take away 1 and "1", one apiece; 1.0 stays and 9 takes nothing.
    subtractionContainer(subtracted, {"1", "1", 9});

    const std::pair<QVariantList, QVariantList> cases[] = {
        {getUnique(mixed), {1, "1", 2, "2"}},
        {withoutAny, {"1", 2}},
        {withoutOne, {"1", 2, "2"}},
        {subtracted, {2, 1, "2"}},
        {pluck(removeSameElement(QVariantList{0, ""} + recordsOf({1, "1", 2, {}, 3}), "No"), "No"), {1, 2, {}}},
    };
    for (const auto &[result, expected] : cases)
        EXPECT_TRUE(checkSame(result, expected)) << Value::text(result) << " is not " << Value::text(expected);
    EXPECT_FALSE(checkSame({1}, {"1"}));
    EXPECT_THAT(toVector<int>({1, 2}), testing::Optional(ElementsAre(1, 2)));
}
