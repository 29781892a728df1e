#include "platform/display/asset/AssetManager.h"
#include "support/Journey.h"
#include "support/Player.h"

using testing::ElementsAre;

class LevelGrid : public Journey {
protected:
    void logInWithBook(const TestBook &book)
    {
        school.addBook(book);
        logIn(amy);
    }

    /// The page's levels, such as "7 *8 (9)": the marked one has a star, locked ones have brackets.
    static QString grid()
    {
        QStringList levels;
        for (const QQuickItem *button : Player::visibleItems()) {
            if (button->objectName() == "ICON-LEVEL_LOC") levels.last().prepend('*');
            if (!button->objectName().startsWith("level:")) continue;
            levels << QString(button->isEnabled() ? "%1" : "(%1)").arg(button->objectName().mid(6).toInt() + 1);
        }
        return levels.join(' ');
    }

    /// Plays level 1 from the grid and closes its result while the decoding of pictures is held back, so that the
    /// grid's, let go during the quiz, cannot come back. Gives the grid as it looked before.
    QImage leaveALevelWhileNoPictureIsDecoded()
    {
        logIn(amy);
        tap("BTN-BOOK1");
        waitUntilIdle();
        const QImage grid = Player::look();

        openLevel(1);
        EXPECT_TRUE(waitForQuestion());
        // The frame that drops the level menu's items lets their pictures go.
        Player::look();
        QCoreApplication::processEvents();
        clock.holdBackgroundWork = true;
        finishQuiz(AllWrong);
        closeResult();
        return grid;
    }
};

TEST_F(LevelGrid, OpensOnThePageOfTheMarkedLevel)
{
    logInWithBook(TestBook({.levels = 13}));
    const std::tuple<int, std::optional<int>, QString, QString> cases[] = {
        {0, {}, "1/3", "*1 (2) (3) (4) (5) (6)"},
        {5, {}, "1/3", "1 2 3 4 5 *6"},
        {6, {}, "2/3", "*7 (8) (9) (10) (11) (12)"},
        {9, 2, "1/3", "1 *2 3 4 5 6"},
        {13, {}, "3/3", "*13"},
        {99, 50, "3/3", "*13"},
    };
    for (const auto &[pass, lastChosen, counter, levels] : cases) {
        store().editSelectedLearnData().pass = pass;
        store().editSelectedLearnData().lastlevelindex = lastChosen;
        tap("BTN-BOOK1");
        EXPECT_EQ(text("pageCounter"), counter) << pass;
        EXPECT_EQ(grid(), levels) << pass;
        tap("BTN-BACK");
    }
}

TEST_F(LevelGrid, MultiplesOfEightHaveFourRowsAndPagingStopsAtBothEnds)
{
    logInWithBook(TestBook({.levels = 16}));
    tap("BTN-BOOK1");
    EXPECT_FALSE(sees("BTN-LEVELPRE"));
    tap("BTN-LEVELNEXT");
    EXPECT_EQ(grid(), "(9) (10) (11) (12) (13) (14) (15) (16)");
    EXPECT_EQ(text("level:8"), "");
    EXPECT_FALSE(sees("BTN-LEVELNEXT"));
    tap("level:8");
    EXPECT_THAT(popUps(), testing::IsEmpty());
}

TEST_F(LevelGrid, ButtonsWearTheirBestRateAndAStageWithoutArtworkShowsItsText)
{
    logInWithBook(TestBook().setCell("LevelSet", 2, "Stage", "Final"));
    store().editSelectedLearnData().pass = 2;
    store().editSelectedLearnData().bestrate = {{0, 100}, {1, 60.5}};
    tap("BTN-BOOK1");
    EXPECT_EQ(property("level:0", "normalSkin"), "BTN-LEVEL1-1-3");
    EXPECT_EQ(property("level:1", "pressedSkin"), "BTN-LEVEL2-3-2");
    EXPECT_EQ(text("plainStage"), "Final");
    screenshot("stage-without-artwork");
}

TEST_F(LevelGrid, BookWhoseTablesNeverArrivedShowsAnEmptyGrid)
{
    TestBook book;
    book.rawTables["LevelSet"] = "not a table";
    logInWithBook(book);
    tap("BTN-BOOK1");
    EXPECT_EQ(grid(), "");
    EXPECT_EQ(text("pageCounter"), "0/0");
}

TEST_F(LevelGrid, TappedLevelStartsBehindTheGetReadyAndGoPanels)
{
    logIn(amy);
    store().editSelectedLearnData().pass = 2;
    tap("BTN-BOOK1");
    tap("level:1");
    EXPECT_EQ(property("ProgressBox", "background"), "AreYouReady");
    EXPECT_EQ(store().selectedLearnData().lastlevelindex, 2);
    EXPECT_EQ(store().selectedLearnData().openLevel, 2);

    wait(1099ms);
    EXPECT_EQ(property("ProgressBox", "background"), "ReadyGo");
    EXPECT_EQ(screen(), "LevelMenu");
    wait(1ms);
    EXPECT_EQ(screen(), "Evaluation");
    EXPECT_THAT(speaker.playing(), ElementsAre("countdown"));
}

// The menus' pictures are let go while a quiz is shown, the result pane brings the grid's back, and they come back
// with the same pixels.
TEST_F(LevelGrid, MenuPicturesAreLetGoDuringAQuizAndComeBackAsTheyWere)
{
    const QStringList menuPictures = {"BG-02-1", "BTN-LEVEL1-1-0", "BTN-BOOK1-1"};
    logInWithBook(TestBook({.levels = 13}));
    waitUntilIdle();
    const QImage bookMenu = Player::look();
    tap("BTN-BOOK1");
    waitUntilIdle();
    for (const QString &name : menuPictures)
        EXPECT_TRUE(AssetManager::holds(name)) << name;

    openLevel(1);
    ASSERT_TRUE(waitForQuestion());
    // The frame that drops the level menu's items lets their pictures go.
    Player::look();
    QCoreApplication::processEvents();
    for (const QString &name : menuPictures)
        EXPECT_FALSE(AssetManager::holds(name)) << name;
    EXPECT_TRUE(AssetManager::holds("BG-GAME"));

    finishQuiz(AllWrong);
    waitUntilIdle();
    Player::look();
    QCoreApplication::processEvents();
    for (const char *name : {"BG-02-1", "BTN-LEVEL1-1-0"})
        EXPECT_TRUE(AssetManager::holds(name)) << name << " is back before the pupil leaves the result";
    closeResult();
    waitFor("LevelMenu");
    tap("BTN-BACK");
    waitUntilIdle();
    EXPECT_EQ(Player::look(), bookMenu);
}

// A pupil who leaves the result before the grid's pictures are decoded again sees the quiz until the grid can be
// drawn whole, with the skins of its levels.
TEST_F(LevelGrid, ReturnBeforeThePicturesAreBackShowsTheGridOnlyWhenWhole)
{
    const QImage grid = leaveALevelWhileNoPictureIsDecoded();
    wait(900ms);
    EXPECT_EQ(screen(), "Evaluation");
    EXPECT_FALSE(AssetManager::holds("BTN-LEVEL1-1-0"));

    clock.holdBackgroundWork = false;
    wait(0ms);
    EXPECT_EQ(screen(), "LevelMenu");
    EXPECT_EQ(property("level:0", "normalSkin"), "BTN-LEVEL1-1-0");
    EXPECT_EQ(Player::look(), grid);
}

// Pictures whose file does not answer, as on a card that hangs, keep the quiz up for about a second only: then the
// grid is shown with what it has and takes taps, and the pictures come in when they are ready.
TEST_F(LevelGrid, PicturesThatDoNotComeHoldTheGridBackForASecondOnly)
{
    const QImage grid = leaveALevelWhileNoPictureIsDecoded();
    wait(999ms);
    EXPECT_EQ(screen(), "Evaluation");
    wait(1ms);
    EXPECT_EQ(screen(), "LevelMenu");
    EXPECT_FALSE(AssetManager::holds("BTN-LEVEL1-1-0"));
    EXPECT_NE(Player::look(), grid);

    tap("BTN-BACK");
    EXPECT_EQ(screen(), "BookMenu") << "a later screen does not wait for the same pictures";
    tap("BTN-BOOK1");
    EXPECT_EQ(screen(), "LevelMenu");
    clock.holdBackgroundWork = false;
    wait(0ms);
    EXPECT_EQ(Player::look(), grid);
}

// A screen is built off stage while any sheet is being decoded again. A quiz built so counts no time of the pupil's
// before it is seen.
TEST_F(LevelGrid, AQuizBuiltOffStageStartsItsCountdownWhenItIsSeen)
{
    logIn(amy);
    tap("BTN-BOOK1");
    waitUntilIdle();
    Player::look();
    QCoreApplication::processEvents();
    ASSERT_FALSE(AssetManager::holds("BG-SCHEDULE"));

    tap("level:0");
    wait(1099ms);
    ASSERT_EQ(property("ProgressBox", "background"), "ReadyGo");
    clock.holdBackgroundWork = true;
    AssetManager::texture("BG-SCHEDULE");
    wait(801ms);
    EXPECT_EQ(screen(), "LevelMenu");
    EXPECT_FALSE(speaker.started().contains("countdown"));

    clock.holdBackgroundWork = false;
    wait(0ms);
    EXPECT_EQ(screen(), "Evaluation");
    EXPECT_THAT(speaker.playing(), ElementsAre("countdown"));
    wait(500ms);
    EXPECT_EQ(property("countdown", "frame"), 0);
    wait(3s);
    EXPECT_EQ(property("countdown", "frame"), 3);
}
