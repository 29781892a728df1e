/*
 * Every stop on these walks goes through look(), which lets the stage settle, saves it and
 * measures what is visible, or through screenshot() alone where a moment is too short for that.
 * visit() adds the way in and out of a screen, so calls to it can be chained from the same menu.
 * The tests edit the stored book and progress between stops to bring up crowded, empty or very
 * long content. The suite at the end runs each walk once per stage size.
 */
#include "support/Journey.h"

/// Walks through every menu and pop-up with the sample books, on three kinds of device. Each is checked and saved as
/// a screenshot.
class Gallery : public Journey, public testing::WithParamInterface<QSize> {
protected:
    // The size has to be set before a test starts the game, which is built with it.
    void SetUp() override
    {
        stageSize = GetParam();
        addSampleBooks();
    }

    // Each expectation has the form "not this kind, or it holds", so items of other kinds pass.
    // Texts without content are skipped. The trace names the screen and the item, since one call
    // measures many of them.
    void look(const QString &name)
    {
        // The shorter side decides: a button of 120 by 43 fails.
        constexpr int FINGER = 44;
        wait(400ms);
        screenshot(name);
        for (const QQuickItem *shown : Player::visibleItems()) {
            const QRect place = Player::placeOf(*shown);
            const bool isButton = shown->inherits("QQuickAbstractButton");
            const bool isText = shown->inherits("QQuickText") && !shown->property("text").toString().isEmpty();
            SCOPED_TRACE(name + ": " + shown->objectName() + ' ' + shown->property("text").toString());
            EXPECT_TRUE(!isButton || std::min(place.width(), place.height()) >= FINGER) << "too small to tap";
            EXPECT_TRUE(!(isButton || isText) || QRect({}, stageSize).contains(place)) << "off the stage";
            // One unit of slack absorbs rounding: in an item 100 wide, content of 101 passes and
            // 101.5 fails.
            EXPECT_TRUE(!isText || shown->property("contentWidth").toDouble() <= shown->width() + 1) << "too wide";
        }
    }

    // Leaves by the first exit that fits. BTN-YES is taken only while a pop-up is open, so that a
    // screen's own BTN-YES is passed over for BTN-BACK or BTN-NO.
    void visit(const QString &button, const QString &name)
    {
        tap(button);
        look(name);
        tap(sees("BTN-YES") && !popUps().isEmpty() ? "BTN-YES" : sees("BTN-BACK") ? "BTN-BACK" : "BTN-NO");
    }
};

TEST_P(Gallery, FromTheSplashToTheBookMenu)
{
    game.emplace(settings, stageSize);
    // Saved at once, as look() would first let 400ms go by.
    screenshot("splash");
    waitFor("Login");
    look("login-empty");
    // Three characters are too few for an account, so Enter brings up the callout.
    type("account", "amy");
    Player::pressKey(Qt::Key_Return);
    look("login-callout");
    type("account", amy.account);
    type("password", amy.password);
    look("login");

    // Slows the transfer down, so that the busy and progress pop-ups are still up when look() has
    // done its waiting.
    network.setLink({.pieceTime = 300ms});
    tap("BTN-LOGIN");
    look("busy");
    waitUntilIdle();
    look("download-question");
    tap("BTN-YES");
    wait(2s);
    look("progress");
    waitFor("BookMenu");
    wait(1s);
    look("daily-status");
    // The status pop-ups lie over the menu and have to go before it is pictured and tapped.
    closeStatusPopUps();
    look("book-menu");

    tap("BTN-OptionIcon");
    tap("BTN-Sound");
    look("settings");
    tap("BTN-SETTING-CLOSE");
    tap("BTN-NEXT");
    look("book-flip");
    wait(1s);
    look("book-menu-2");
    visit("BTN-BOOK1", "levels-new");
    visit("BTN-SCHEDULE", "trophies-8");
    visit("BTN-BREAK", "retry-empty");
    visit("BTN-WEEKLY", "weekly-new");
    tap("BTN-LIBRARY");
    visit("BTN-DICTIONARY", "dictionary-empty");
}

TEST_P(Gallery, MenusOfABusyPupil)
{
    logIn(amy);
    LearnData &progress = store().editSelectedLearnData();
    // Opens the levels with index 0 to 10, which the tap on level:10 further down relies on.
    progress.pass = 10;
    progress.bestrate = {{0, 100}, {1, 100}, {2, 80}, {3, 100}, {4, 50}, {5, 90}, {6, 100}, {7, 70}, {8, 40}, {9, 100}};
    // Takes the words 0, 3, ... 39, fourteen in all. The mistakes use twice the index, up to 78,
    // so the book needs at least 79 words.
    for (int word = 0; word < 40; word += 3) {
        progress.starwords << store().selectedBook().words[word].text("VocabularyNo");
        progress.wrongwords << store().selectedBook().words[2 * word].text("VocabularyNo");
    }
    WeekTable &week = *store().currentWeekTable();
    week.user_login = "1010000";
    week.user_level = week.max_level;
    week.user_score = 2480;
    week.weeklyNeedShowBeforeCoin = week.total_zt = 12345;

    visit("BTN-BOOK1", "levels");
    visit("BTN-BREAK", "retry");
    visit("BTN-WEEKLY", "weekly");
    tap("BTN-LIBRARY");
    look("library");
    visit("BTN-WRONG", "wrong-words");
    visit("BTN-DICTIONARY", "dictionary");
    tap("BTN-VOCABULARY");
    look("learned-words");
    tap("row:3");
    look("word-card");
    tap("BTN-FAVORITE");
    look("star-question");
    tap("BTN-NO");
    // A touch in the corner, away from the card's buttons, closes the card. The two BTN-BACK taps
    // then leave the list and the library.
    Player::tapAt({5, 5});
    tap("BTN-BACK");
    tap("BTN-BACK");

    // The box is filled and shown directly, without a login that would bring it up.
    WeeklyCheckStatusBox::instance().setStatuses("000", "100");
    WeeklyCheckStatusBox::instance().show();
    wait(1s);
    look("weekly-status");
    closeStatusPopUps();

    tap("BTN-BOOK1");
    tap("level:10");
    // The first panel is caught immediately after the tap. The 400ms in look() then reach the
    // second one, well before the quiz opens at 1100ms.
    screenshot("get-ready");
    look("go");
    waitFor("Evaluation");
    tap("BTN-STOP");
    tap("BTN-EXIT");
    tap("BTN-BACK");

    // The counts must fall, because resize() then just cuts the list. A rising count would append
    // empty level sets.
    for (const int cups : {18, 11, 10, 3}) {
        store().bookData()[1].limit.resize(cups);
        visit("BTN-SCHEDULE", QString("trophies-%1").arg(cups));
    }
    store().bookData()[1].limit = QList<LevelSet>(20'000, LevelSet{{"Stage", "99"}});
    visit("BTN-SCHEDULE", "trophies-20000");
}

TEST_P(Gallery, AQuizFromTheCountdownToItsResult)
{
    logIn(amy);
    openLevel(1);
    look("quiz-countdown");
    answerRight();
    // With the wait in look() the picture is taken a full second after the answer.
    wait(600ms);
    look("quiz-right");
    answerWrong();
    wait(600ms);
    look("quiz-wrong");
    waitForQuestion();
    wait(8s);
    look("quiz-last-seconds");
    tap("BTN-STOP");
    look("quiz-pause");
    tap("BTN-CONTINUE");
    finishQuiz(AllRight);
    waitUntilIdle();
    closeStatusPopUps();
    look("quiz-result");
    closeResult();

    // The retry quiz is entered from the book menu, so the level grid is left first.
    tap("BTN-BACK");
    openRetryQuiz();
    finishQuiz(AllWrong);
    waitUntilIdle();
    look("quiz-result-retry");
}

TEST_P(Gallery, EveryTypeOfQuestion)
{
    logIn(amy);
    for (const QString &type : TestBook::QUESTION_TYPES) {
        // Turns the first level into a single question of the wanted type. It has to be written
        // before openLevel() starts the quiz.
        store().bookData()[1].limit[0] = {{"Stage", 1}, {"Unit", 1}, {"Time", 10}, {"Question", 1}, {"Type", type}};
        openLevel(1);
        waitForQuestion();
        wait(3s);
        look("question-" + type);
        tap("BTN-STOP");
        tap("BTN-EXIT");
    }
}

TEST_P(Gallery, QuestionsWithLongWordsAndSentences)
{
    const QString sentence = "Every Wednesday my grandmother and I go to the _____ to buy vegetables for our dinner.";
    const std::pair<QString, QString> quests[] = {{"EnglishToChinese", "internationalization"},
                                                  {"Grouping", "strawberry, watermelon, pineapple, grapefruit"},
                                                  {"Unscramble", "r e g i r f a r o t e r s"},
                                                  {"FillInTheBlanks", sentence},
                                                  {"ListenAndChoose", sentence}};
    logIn(amy);
    BookData &book = store().bookData()[1];
    // A copy, whose number and picture give the made-up questions an entry that exists in the
    // book.
    const VocabularyWord word = book.words.first();
    for (const auto &[type, quest] : quests) {
        book.limit[0] = {{"Stage", 1}, {"Unit", 1}, {"Time", 10}, {"Question", 1}, {"Type", type}};
        // The one question left in the book has the unit and type that the level asks for, so the
        // quiz has no other to pick.
        book.questions = {{{"Book", 1},
                           {"Unit", 1},
                           {"Type", type},
                           {"VocabularyNo", word.cell("VocabularyNo")},
                           {"Picture", word.cell("Picture")},
                           {"Quest", quest},
                           {"Choice1", "jumpy piggy"},
                           {"Choice2", "uncharacteristically"},
                           {"Choice3", "No, thank you. I have already had enough to eat today."},
                           {"Choice4", "國際化；使某件事物能通行於世界各國的過程"}}};
        openLevel(1);
        waitForQuestion();
        look("question-long-" + type);
        tap("BTN-STOP");
        tap("BTN-EXIT");
    }
}

TEST_P(Gallery, WordListWithLongWordsAndThreeDigitNumbers)
{
    const QString words[] = {"internationalization",
                             "ice cream sandwich with strawberries",
                             "cat",
                             "pneumonoultramicroscopic",
                             "grandmother",
                             "W",
                             "uncharacteristically"};
    logIn(amy);
    LearnData &progress = store().editSelectedLearnData();
    progress.pass = 0;
    progress.bestscore.clear();
    QList<VocabularyWord> &book = store().bookData()[1].words;
    book.clear();
    // Cycles through the seven words fifteen times. Numbers 100 to 104 come last and get the words
    // from "cat" to "uncharacteristically".
    for (int i = 0; i < 105; ++i)
        book << VocabularyWord{{"VocabularyNo", QString::number(i)}, {"English", words[i % 7]}, {"Unit", 0}};
    tap("BTN-LIBRARY");
    tap("BTN-VOCABULARY");
    // Pages on until the button disappears, as the three-digit numbers are on the last page.
    while (sees("BTN-LEVELNEXT"))
        tap("BTN-LEVELNEXT");
    look("learned-words-long");
}

// The width names each instance, for example Width540. Two devices of equal width would clash,
// since GoogleTest wants unique names.
INSTANTIATE_TEST_SUITE_P(Devices, Gallery, testing::Values(QSize(540, 960), QSize(390, 844), QSize(768, 1024)),
                         [](const auto &info) { return "Width" + std::to_string(info.param.width()); });
