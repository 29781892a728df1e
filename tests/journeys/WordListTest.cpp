/*
 * Checks the word lists reached from the library and the card that opens from a row. `SetUp`
 * leaves the pupil logged in on the library screen; a test then edits `progress()` directly, opens
 * a list and reads its rows, stars and pop-ups. Edits have to come before the button is tapped for
 * the list to show them.
 */
#include "lexorin/page/pane/WordViewer.h"
#include "support/Journey.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class WordList : public Journey {
protected:
    void SetUp() override
    {
        // Leaves `word1x4` without recording and picture, for the card that has neither. The book
        // must be changed before `addBook` hands it to the school.
        book.media.remove("U1/mp3/word1x4.mp3");
        book.media.remove("U1/png/word1x4.png");
        school.addBook(book);
        logIn(amy);
        tap("BTN-LIBRARY");
    }

    static LearnData &progress() { return store().editSelectedLearnData(); }
    static bool isStarred(const QString &star) { return property(star, "selected").toBool(); }

    // Reads rows by index until one is missing, so it returns the words of the page on show, not
    // of the whole list.
    static QStringList words()
    {
        QStringList shown;
        while (const QQuickItem *row = Player::find("row:" + QString::number(shown.size())))
            shown << row->property("text").toString();
        return shown;
    }

    TestBook book;
};

TEST_F(WordList, LearnedWordsReachToTheFurthestLevelFinished)
{
    // The columns are `pass`, `bestscore`, and the last row's number and word. Levels bring four
    // words each: a score entry for level 1, even of 0, extends the list from 4 words to 8, while
    // a `pass` of 40 stops at the book's 12.
    const std::tuple<int, std::map<int, double>, QString, QString> cases[] = {
        {0, {{0, 0}}, "04.", "word1x4"},
        {1, {{0, 500}}, "04.", "word1x4"},
        {1, {{0, 500}, {1, 0}}, "08.", "word2x4"},
        {40, {}, "12.", "word3x4"},
    };
    for (const auto &[pass, bestscore, lastNumber, lastWord] : cases) {
        progress().pass = pass;
        progress().bestscore = bestscore;
        tap("BTN-VOCABULARY");
        // The furthest word is on the last page, and `words()` sees one page at a time.
        while (sees("BTN-LEVELNEXT"))
            tap("BTN-LEVELNEXT");
        EXPECT_EQ(words().last(), lastWord) << pass;
        EXPECT_EQ(text("number:" + QString::number(words().size() - 1)), lastNumber) << pass;
        tap("BTN-BACK");
    }
}

TEST_F(WordList, EachEmptyListSaysSoAndLeadsBack)
{
    const LangSet &lang = LangSet::instance();
    // The first entry spells out `std::pair` because the element type is deduced from it; the bare
    // braces after it take the same type.
    for (const auto &[button, notice] : {std::pair{"BTN-VOCABULARY", lang.Vocabulary_No_Record()},
                                         {"BTN-WRONG", lang.WrongWord_No_Record()},
                                         {"BTN-DICTIONARY", lang.Dictionary_No_Vocabulary()}}) {
        tap(button);
        EXPECT_EQ(text("pageCounter"), "0/0");
        EXPECT_EQ(text("message"), notice);
        tap("BTN-YES");
        EXPECT_EQ(screen(), "Library");
    }
}

TEST_F(WordList, StoredListsKeepTheirOrderAndPassOverWordsThatTheBookLacks)
{
    progress().wrongwords = {"W3x1", "gone", "W1x2"};
    progress().starwords = {"gone"};
    tap("BTN-WRONG");
    EXPECT_THAT(words(), ElementsAre("word3x1", "word1x2"));
    tap("BTN-BACK");
    tap("BTN-DICTIONARY");
    EXPECT_THAT(words(), IsEmpty());
    // The dictionary has an entry, though none that the book knows, so the list is empty without
    // the notice for an empty dictionary.
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(WordList, StarChangesOnlyWhenThePupilAgrees)
{
    progress().pass = 1;
    tap("BTN-VOCABULARY");
    tap("star:2");
    EXPECT_THAT(popUps(), ElementsAre("DialogBox"));
    EXPECT_EQ(text("title"), "word1x3");
    // The star already shows as set while the question is open; declining takes it back.
    EXPECT_TRUE(isStarred("star:2"));
    tap("BTN-NO");
    EXPECT_FALSE(isStarred("star:2"));

    tap("star:2");
    // Another dialog takes the question's place, so the Yes that follows answers the notice and
    // must not set the star.
    DialogBox::instance().showByConfirm("A notice", "replaces the question");
    tap("BTN-YES");
    EXPECT_FALSE(isStarred("star:2"));

    tap("star:2");
    tap("BTN-YES");
    tap("row:0");
    tap("BTN-FAVORITE");
    tap("BTN-YES");
    EXPECT_THAT(popUps(), ElementsAre("WordViewer"));
    EXPECT_TRUE(isStarred("BTN-FAVORITE") && isStarred("star:0"));

    restartGame();
    // The order is that of starring, not of the book: row 2 from the list first, then row 0 from
    // its card.
    EXPECT_THAT(progress().starwords, ElementsAre("W1x3", "W1x1"));
}

TEST_F(WordList, CardWithoutAStarCallbackStillTakesTheStar)
{
    WordViewer card;
    card.run(store().bookData()[1].words.first(), false, {});
    tap("BTN-FAVORITE");
    tap("BTN-YES");
    EXPECT_TRUE(card.isStarred());
    EXPECT_THAT(popUps(), ElementsAre("WordViewer"));
}

// Seven words fill a page, so the eighth stands alone on page two. Removing it through its card
// closes the card and drops the page, which leaves `1/1`; the loop then removes the remaining
// seven from the list.
TEST_F(WordList, DictionaryShrinksDownToItsEmptyNotice)
{
    progress().starwords = {"W1x1", "W1x2", "W1x3", "W1x4", "W2x1", "W2x2", "W2x3", "W2x4"};
    tap("BTN-DICTIONARY");
    tap("BTN-LEVELNEXT");
    tap("row:0");
    tap("BTN-FAVORITE");
    EXPECT_EQ(text("message"), LangSet::instance().Ask_Remove_From_Dictionary());
    tap("BTN-YES");
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_EQ(text("pageCounter"), "1/1");

    for (int left = 7; left > 0; --left) {
        ASSERT_EQ(words().size(), left);
        tap("star:0");
        tap("BTN-YES");
    }
    wait(100ms);
    EXPECT_EQ(text("message"), LangSet::instance().Dictionary_No_Vocabulary());
    tap("BTN-YES");
    EXPECT_EQ(screen(), "Library");
}

TEST_F(WordList, CardMutesTheMusicOnlyWhileItsWordIsSpoken)
{
    progress().pass = 1;
    // Leaves the music and the spoken word as the sounds that `audible()` reports.
    store().setting().soundVol = 0;
    tap("BTN-VOCABULARY");
    tap("row:1");
    wait(1s);
    EXPECT_EQ(text("chinese"), "字1x2");
    EXPECT_EQ(property("picture", "loaded"), true);

    // Three ways for the recording to end: it runs out, the favourite question opens, or a tap in
    // the corner closes the card. The last has to stay last, since the others need the card open.
    const std::function<void()> endings[] = {[&] { wait(5s); }, [&] { tap("BTN-FAVORITE"), tap("BTN-NO"); },
                                             [] {
                                                 Player::tapAt({5, 5});
                                             }};
    for (const auto &end : endings) {
        tap("BTN-VOCSOUND");
        tap("english");
        EXPECT_THAT(speaker.audible(), ElementsAre("word1x2"));
        end();
        EXPECT_THAT(speaker.audible(), ElementsAre("BGM1"));
    }
    EXPECT_THAT(popUps(), IsEmpty());

    // `word1x4`, whose media `SetUp` removed.
    tap("row:3");
    wait(1s);
    EXPECT_FALSE(item("BTN-VOCSOUND").isEnabled());
    EXPECT_EQ(property("picture", "loaded"), false);
}

TEST_F(WordList, CardRecordingHoldsInTheBackgroundAndPlaysOnAfterwards)
{
    progress().pass = 1;
    tap("BTN-VOCABULARY");
    tap("row:1");
    tap("BTN-VOCSOUND");
    wait(300ms);

    sendToBackground();
    wait(10min);
    EXPECT_THAT(speaker.playing(), IsEmpty());

    bringToForeground();
    EXPECT_THAT(speaker.playing(), UnorderedElementsAre("word1x2", "BGM1"));
    EXPECT_THAT(speaker.audible(), ElementsAre("word1x2"));
    // At least the 300 ms already played: the recording goes on from there instead of starting
    // again.
    EXPECT_GE(speaker.startOf("word1x2"), 300ms);
    waitUntil([&] { return !speaker.playing().contains("word1x2"); }, "the recording's end");
    EXPECT_THAT(speaker.audible(), ElementsAre("BGM1"));
}
