/*
 * Checks how a level's settings row and a book's words and questions become the list of questions
 * to ask. The fixture fills the book through addWords(), level() writes a single settings row and
 * reads it back as level 1, and retry() reads level 0, the quiz on wrong words. Then ask() builds
 * the set and shortens each question to word and type code. Most expectations ignore order, since
 * the finished set is shuffled.
 */
#include "lexorin/quiz/QuestionSet.h"

#include "lexorin/quiz/Presentation.h"
#include "platform/clock/Random.h"
#include "support/Printers.h"

#include <set>

using namespace testing;

namespace {

using Cells = QMap<QString, QJsonValue>;

/// With draws this high, both kinds of shuffle are predictable, and the pools keep the book's order.
struct HighestDraws final : RandomSource {
    double next() override { return 0.999999; }
};

class QuestionSet : public Test {
protected:
    // Adds one question per word and type; with an empty type list the word exists but has nothing
    // to ask.
    void addWords(const QStringList &words, const QJsonValue &unit,
                  const QStringList &types = {"PictureToWord", "SoundToWord"})
    {
        for (const QString &word : words) {
            book.words.append({{"VocabularyNo", word}, {"Unit", unit}});
            for (const QString &type : types)
                book.questions.append({{"VocabularyNo", word}, {"Type", type}});
        }
    }

    QuestionInfoSetting level(const Cells &changes = {})
    {
        // The defaults describe a playable level: ten questions, three of them from earlier units,
        // with two types in turn. Given changes overwrite cells of the same name, and keys() and
        // values() share the map's order, so columns and cells stay paired.
        Cells cells = {{"Unit", 3},     {"MixOtherUnits", "Yes"},
                       {"MixQuest", 3}, {"Question", 10},
                       {"Time", 10},    {"Type", "PictureToWord#SoundToWord"}};
        cells.insert(changes);
        book.limit = {LevelSet(cells.keys(), cells.values())};
        return readQuestionInfoSetting("amy", 1, 1, book);
    }

    QuestionInfoSetting retry() { return readQuestionInfoSetting("amy", 1, 0, book); }

    /// Each question as its word and its type's code.
    QStringList ask(const QuestionInfoSetting &setting, const QStringList &wrongwords = {})
    {
        QStringList asked;
        for (const Question &question : buildQuestionSet(setting, book, wrongwords, *random))
            asked << question.text("VocabularyNo") + ' ' + changeTypeID(question.text("Type"));
        return asked;
    }

    BookData book;
    std::unique_ptr<RandomSource> random = std::make_unique<HighestDraws>();
};

} // namespace

TEST_F(QuestionSet, SettingsReadLooseCells)
{
    const std::pair<const char *, bool> switches[] = {{"Yes", true}, {"yes", true},   {"YES", true},
                                                      {"Y", false},  {"true", false}, {"", false}};
    for (const auto &[cell, isOn] : switches) {
        EXPECT_EQ(level({{"MixOtherUnits", cell}}).MixOtherUnits, isOn) << cell;
        EXPECT_EQ(level({{"Random", cell}}).OptRandom, isOn) << cell;
    }
    // Empty parts between the separators are skipped, but a repeated type is kept and so gets more
    // turns.
    EXPECT_THAT(level({{"Type", "A##A#B#"}}).Type, ElementsAre("A", "A", "B"));
    // The mixed share is capped at the level's ten questions, and text that is no number counts as
    // 0.
    EXPECT_EQ(level({{"MixQuest", "12"}}).MixQuestSize, 10);
    EXPECT_EQ(level({{"MixQuest", "many"}}).MixQuestSize, 0);
    EXPECT_EQ(level({{"Unit", "3.9"}}).realUnitLevel, 3);
}

TEST_F(QuestionSet, SlotsTakeWordsAndTypesInTurn)
{
    addWords({"M0", "M1", "M2"}, 2);
    addWords({"U0", "U1", "U2", "U3", "U4"}, "3");
    addWords({"later"}, 4);

    // Slots 0 to 2 take the earlier words and the rest take the unit's, each picking the word at
    // slot modulo pool size: slot 3 gives U3, slot 5 gives U0. Types alternate over all slots, so
    // even ones are PTW. Unit 4 lies after the level's unit and is left out.
    EXPECT_THAT(ask(level()), UnorderedElementsAre("M0 PTW", "M1 STW", "M2 PTW", "U3 STW", "U4 PTW", "U0 STW", "U1 PTW",
                                                   "U2 STW", "U3 PTW", "U4 STW"));
    EXPECT_THAT(ask(level({{"Question", 3}, {"MixQuest", 0}, {"Type", "SoundToWord#SoundToWord#PictureToWord"}})),
                UnorderedElementsAre("U0 STW", "U1 STW", "U2 PTW"));
    // MixQuest 3 is cut to the quota of 2, so both slots are mixed ones with no earlier unit to
    // draw on.
    EXPECT_THAT(ask(level({{"Question", 2}, {"MixOtherUnits", "NO"}})), UnorderedElementsAre("U4 PTW", "U3 STW"))
        << "slots of an empty pool are made up from the unit's last words";
}

TEST_F(QuestionSet, ShortfallComesFromTheUnitFirstAndThenFromEarlierUnits)
{
    addWords({"M0"}, 1, QStringList(20, "PictureToWord"));
    addWords({"U0"}, 3, QStringList(8, "PictureToWord"));
    addWords({"U1"}, 3, {"Grouping"});

    // One slot is mixed. Quota 6 leaves five for U0 and quota 9 uses up its eight questions; quota
    // 15 is six short after that, so M0 supplies 1 + 6 = 7. The Grouping question is not among the
    // level's types and is not used.
    for (const auto &[quota, fromUnit] : {std::pair{6, 5}, {9, 8}, {15, 8}}) {
        const QStringList asked = ask(level({{"Question", quota}, {"MixQuest", 1}}));
        EXPECT_EQ(asked.count("U0 PTW"), fromUnit) << quota;
        EXPECT_EQ(asked.count("M0 PTW"), quota - fromUnit) << quota;
    }
}

TEST_F(QuestionSet, EveryDrawFillsTheQuotaWithoutAskingTwice)
{
    addWords({"M0", "M1"}, 1);
    addWords({"U0", "U1", "U2", "U3"}, 3);
    // A slot that lands on this word finds no question and has to be filled from elsewhere.
    addWords({"U4"}, 3, {});
    random = std::make_unique<Random>(1);

    std::set<QStringList> orders;
    for (int draw = 0; draw < 50; ++draw) {
        QStringList asked = ask(level());
        // Stored before removeDuplicates() alters the list; that call returns how many entries it
        // removed.
        orders.insert(asked);
        EXPECT_EQ(asked.size(), 10);
        EXPECT_EQ(asked.removeDuplicates(), 0);
    }
    EXPECT_EQ(orders.size(), 50);
}

TEST_F(QuestionSet, LevelThatCannotBePlayedHasNoQuestions)
{
    addWords({"U0", "U1", "U2", "U3", "U4"}, 3);
    addWords({"later"}, 4);
    // The unspoilt level works with exactly the ten questions that exist, so each empty result
    // below is due to its one changed cell. Question 11 already asks for one too many.
    ASSERT_THAT(ask(level()), SizeIs(10));

    const std::pair<QString, QJsonValue> spoilt[] = {
        {"Question", 11},    {"Question", 1e18}, {"Question", "1e999"}, {"Question", "NaN"}, {"Question", 0},
        {"Question", -1e30}, {"Type", "#"},      {"Type", "Grouping"},  {"Unit", 0},         {"Time", 0},
        {"Time", -5},        {"Time", "soon"},   {"Time", "inf"},       {"Time", "1e308"},   {"Time", 1e306},
    };
    for (const auto &[column, cell] : spoilt)
        EXPECT_THAT(ask(level({{column, cell}})), IsEmpty()) << column << ' ' << cell.toVariant().toString();
    EXPECT_THAT(ask(readQuestionInfoSetting("amy", 1, 2, book)), IsEmpty()) << "a level that the book lacks";
}

TEST_F(QuestionSet, RetryAsksOneQuestionForEachWrongWordThatTheBookKnows)
{
    addWords({"rich"}, 1, {"Grouping", "Grouping", "Grouping"});
    addWords({"poor"}, 2, {"Unscramble"});
    addWords({"bare"}, 2, {});

    EXPECT_THAT(ask(retry(), {"rich", "gone", "poor"}), UnorderedElementsAre("rich GRO", "poor UNS"));
    // The quota is the number of wrong words found in the book: "gone" does not count, but "bare"
    // does. As "bare" has no question, a second one for "rich" fills its place. In the next case
    // "poor" has no second question, so the set stays at one.
    EXPECT_THAT(ask(retry(), {"rich", "gone", "bare"}), ElementsAre("rich GRO", "rich GRO"));
    EXPECT_THAT(ask(retry(), {"bare", "poor"}), ElementsAre("poor UNS"));
    EXPECT_THAT(ask(retry(), {"bare", "gone"}), IsEmpty());
}
