/*
 * Drives the book menu: flipping between books, entering a book's screens and coming back. The
 * stored choice, the arrows, the background, the clips and the music are compared before and after
 * each move. The fixture adds books to the school before logging in, so that the login brings them
 * along.
 */
#include "support/Journey.h"

using testing::ElementsAre;

class BookCarousel : public Journey {
protected:
    void openBooks(const QList<int> &ids)
    {
        for (const int id : ids)
            school.addBook(TestBook({.id = id}));
        logIn(amy);
    }

    // BTN-BOOK1 is out of sight during a flip, so its return marks the end.
    void flip(const QString &arrow)
    {
        tap(arrow);
        waitUntil([] { return sees("BTN-BOOK1"); }, "the flip to end");
    }

    static QString background() { return property(screen(), "background").toString(); }
    static int storedBook() { return store().currentAccount().selectedBookID; }
};

TEST_F(BookCarousel, ChoiceIsStoredOnlyWhenTheFlipEnds)
{
    openBooks({2});
    EXPECT_FALSE(sees("BTN-PREV"));
    tap("BTN-NEXT");
    EXPECT_THAT(speaker.playing(), testing::Contains("Book-Flip"));
    // Tapped in mid-flip: the library does not open, but the settings do.
    tap("BTN-LIBRARY");
    tap("BTN-OptionIcon");
    EXPECT_EQ(screen(), "BookMenu");
    EXPECT_THAT(popUps(), ElementsAre("SettingBox"));
    EXPECT_EQ(storedBook(), 1);

    wait(2s);
    EXPECT_EQ(storedBook(), 2);
    EXPECT_TRUE(sees("BTN-PREV"));
    EXPECT_FALSE(sees("BTN-NEXT"));
}

TEST_F(BookCarousel, BackgroundsRepeatAndABookWithoutArtworkStillWorks)
{
    openBooks({2, 3, 4, 12});
    QStringList backgrounds{background()};
    // Five books give four flips, and the fifth background is the first one again.
    while (sees("BTN-NEXT")) {
        flip("BTN-NEXT");
        backgrounds << background();
    }
    EXPECT_THAT(backgrounds, ElementsAre("BG-02-1", "BG-02-2", "BG-02-3", "BG-02-4", "BG-02-1"));

    for (const char *way : {"BTN-BOOK1", "BTN-SCHEDULE", "BTN-LIBRARY"}) {
        tap(way);
        screenshot(QString("book-without-artwork-") + screen());
        tap("BTN-BACK");
    }
    flip("BTN-PREV");
    EXPECT_EQ(storedBook(), 4);
}

TEST_F(BookCarousel, LevelGridFreezesTheSceneAndTheMenuBringsItBackToLife)
{
    logIn(amy);
    EXPECT_FALSE(sees("BTN-PREV") || sees("BTN-NEXT"));
    tap("BTN-BOOK1");
    EXPECT_FALSE(clipOf("logo").isPlaying() || clipOf("mascot").isPlaying());
    tap("BTN-BACK");
    EXPECT_TRUE(clipOf("logo").isPlaying() && clipOf("mascot").isPlaying());
}

TEST_F(BookCarousel, RetryEntryHasItsOwnMusicAndSendsAPupilWithoutMistakesBack)
{
    logIn(amy);
    wait(5s);
    tap("BTN-BREAK");
    wait(1s);
    EXPECT_THAT(speaker.playing(), ElementsAre("BGM-BREAK"));
    EXPECT_EQ(text("message"), LangSet::instance().WrongWord_No_Record());
    tap("BTN-YES");
    EXPECT_EQ(screen(), "BookMenu");
    // The menu music had played for 5s before the retry entry, and it resumes there instead of at
    // its beginning.
    EXPECT_EQ(speaker.startOf("BGM1"), 5s);

    // All three entries count, "gone" included.
    store().editSelectedLearnData().wrongwords = {"W1x1", "gone", "W1x2"};
    tap("BTN-BREAK");
    EXPECT_EQ(text("wrongCount"), "3");
    tap("BTN-NO");
    EXPECT_EQ(screen(), "BookMenu");
}
