#include "support/Journey.h"

/// Walks through every menu and pop-up with the sample books, on three kinds of device. Each is checked and saved as
/// a screenshot.
class Gallery : public Journey, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        stageSize = GetParam();
        addSampleBooks();
    }

    void look(const QString &name)
    {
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
            EXPECT_TRUE(!isText || shown->property("contentWidth").toDouble() <= shown->width() + 1) << "too wide";
        }
    }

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
    screenshot("splash");
    waitFor("Login");
    look("login-empty");
    type("account", "amy");
    Player::pressKey(Qt::Key_Return);
    look("login-callout");
    type("account", amy.account);
    type("password", amy.password);
    look("login");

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
    progress.pass = 10;
    progress.bestrate = {{0, 100}, {1, 100}, {2, 80}, {3, 100}, {4, 50}, {5, 90}, {6, 100}, {7, 70}, {8, 40}, {9, 100}};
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
    Player::tapAt({5, 5});
    tap("BTN-BACK");
    tap("BTN-BACK");

    WeeklyCheckStatusBox::instance().setStatuses("000", "100");
    WeeklyCheckStatusBox::instance().show();
    wait(1s);
    look("weekly-status");
    closeStatusPopUps();

    tap("BTN-BOOK1");
    tap("level:10");
    screenshot("get-ready");
    look("go");
    waitFor("Evaluation");
    tap("BTN-STOP");
    tap("BTN-EXIT");
    tap("BTN-BACK");

    for (const int cups : {18, 11, 10, 3}) {
        store().bookData()[1].limit.resize(cups);
        visit("BTN-SCHEDULE", QString("trophies-%1").arg(cups));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, Gallery, testing::Values(QSize(540, 960), QSize(390, 844), QSize(768, 1024)),
                         [](const auto &info) { return "Width" + std::to_string(info.param.width()); });
