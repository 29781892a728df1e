/*
 * Covers the login form at two levels. The first tests call the static rules for valid and typed
 * text directly, without a game. The others start the game and work the form by touch and key,
 * then compare the inputs with the stored preference, the key store and the requests sent.
 * Restarting the game between steps shows what was really stored.
 */
#include "lexorin/page/LoginForm.h"
#include "support/Files.h"
#include "support/Journey.h"

using testing::IsEmpty;

TEST(LoginRules, AccountAndPasswordMustHaveTheirForm)
{
    // Twenty characters is the upper limit and six the lower, so the lists hold values on both
    // sides of each.
    const QString twenty(20, u'a');
    for (const QString &account : QStringList{"a12345", twenty, "a_2345", "amy@school.example.TW"})
        EXPECT_TRUE(LoginForm::isValidAccount(account)) << account;
    // An account begins with a letter, which rules out "123456", a valid password. The entries
    // ending in a line break guard against a pattern whose "$" also matches before a final
    // newline.
    for (const QString &account :
         QStringList{"", "a1234", "123456", twenty + 'a', "amy@school", "小美小美小美", "a12345\n", "amy@school.tw\n"})
        EXPECT_FALSE(LoginForm::isValidAccount(account)) << account;
    for (const QString &password : QStringList{"123456", twenty})
        EXPECT_TRUE(LoginForm::isValidPassword(password)) << password;
    for (const QString &password : QStringList{"", "12345", twenty + 'a', "a_2345", "123456\n"})
        EXPECT_FALSE(LoginForm::isValidPassword(password)) << password;
}

TEST(LoginRules, OnlyLettersAndDigitsMayBeTypedButStoredTextStays)
{
    const std::tuple<QString, QString, QString> edits[] = {
        {"amy", "amy@", "amy"},
        {"amy", "a my", "amy"},
        {"amy", "amy_.1", "amy1"},
        {"amy", "a小my", "amy"},
        {"amy@a.tw", "amy@a.tw@", "amy@a.tw"},
        {"amy@a.tw", "amy@a.tw.x", "amy@a.twx"},
        {"amy@a.tw", "amy@a.t", "amy@a.t"},
        {"amy@a.tw", "a@y@a.tw", "amy@a.tw"},
        {"amy@a.tw", "a1@y@a.tw", "a1y@a.tw"},
        {"amy@a.tw", "", ""},
        {"", "amy@a.tw", "amyatw"},
    };
    for (const auto &[before, after, kept] : edits)
        EXPECT_EQ(LoginForm::keepTyped(before, after), kept) << before << " to " << after;
}

class LoginScreen : public Journey {
protected:
    void SetUp() override { startGame(); }

    static bool canLogIn() { return item("BTN-LOGIN").isEnabled(); }
};

TEST_F(LoginScreen, TypingIsFilteredStoredAndDecidesTheButton)
{
    EXPECT_FALSE(canLogIn());
    type("account", "am y@_.001");
    // Five characters, one too few, so the button waits for the "1" typed below.
    type("password", "apple");
    EXPECT_EQ(text("account"), "amy001");
    EXPECT_FALSE(canLogIn());
    Player::typeKeys("1");
    EXPECT_TRUE(canLogIn());

    restartGame();
    EXPECT_EQ(text("password"), "apple1");
    EXPECT_TRUE(canLogIn());

    // Changing the account empties the password, which belonged to the old one.
    Player::touchAt(Player::placeOf(item("account")).center());
    Player::typeKeys("2");
    EXPECT_EQ(text("account"), "amy0012");
    EXPECT_EQ(text("password"), "");
    EXPECT_FALSE(canLogIn());
}

TEST_F(LoginScreen, StoredAddressCanBeShortenedButNotTypedInto)
{
    // Written to the store because "@" and "." cannot be typed into the form. The restart makes
    // the form read it.
    store().preference().account = "amy@school.tw";
    store().update();
    restartGame();

    tap("account");
    Player::pressKey(Qt::Key_End);
    Player::typeKeys("@ _.x");
    EXPECT_EQ(text("account"), "amy@school.twx");
    Player::pressKey(Qt::Key_Backspace);
    Player::pressKey(Qt::Key_Backspace);
    Player::pressKey(Qt::Key_Home);
    Player::typeKeys("_Z.Y");
    EXPECT_EQ(text("account"), "ZYamy@school.t");
    EXPECT_EQ(store().preference().account, "ZYamy@school.t");

    type("password", "p@ss w_rd.1");
    EXPECT_EQ(text("password"), "psswrd1");
    EXPECT_EQ(store().preference().password, "psswrd1");
}

TEST_F(LoginScreen, EnterChecksAnInputButNeverLogsIn)
{
    const LangSet &lang = LangSet::instance();
    // The second account has a good length but begins with a digit.
    const std::tuple<QString, QString, QString> mistakes[] = {{"account", "", lang.Login_Account_DoNotZero()},
                                                              {"account", "1amy01", lang.Login_Account_MissMatch()},
                                                              {"password", "", lang.Login_PW_DoNotZero()},
                                                              {"password", "short", lang.Login_PW_MissMatch()}};
    for (const auto &[input, keys, remark] : mistakes) {
        type(input, keys);
        Player::pressKey(Qt::Key_Return);
        EXPECT_EQ(text("callout"), remark);
        Player::typeKeys("x");
        EXPECT_FALSE(sees("callout"));
    }

    type("account", amy.account);
    Player::pressKey(Qt::Key_Return);
    // Enter on a valid account has moved the focus, so these keys land in the password.
    Player::typeKeys(amy.password);
    Player::pressKey(Qt::Key_Enter);
    EXPECT_EQ(text("password"), amy.password);
    EXPECT_FALSE(item("password").hasActiveFocus());
    wait(5s);
    EXPECT_THAT(network.requests(), IsEmpty());
}

TEST_F(LoginScreen, KeysDoNotReachTheFormUnderTheBusyPopUp)
{
    type("account", amy.account);
    type("password", amy.password);
    Player::touchAt(Player::placeOf(item("BTN-LOGIN")).center());
    // Without the pop-up the keys below would prove nothing, so the test stops here if it is
    // missing.
    ASSERT_TRUE(sees("ProcessBox"));
    Player::typeKeys("oops");
    EXPECT_EQ(store().preference().password, amy.password);
}

TEST_F(LoginScreen, DestroyedScreenNeitherRunsNorPlaysItsClipsAgain)
{
    auto *login = property("Login", "screen").value<Screen *>();
    Clip &koala = clipOf("koala");
    ASSERT_TRUE(login->isInit() && !login->isDestroy() && koala.isPlaying());

    // A second destroy() changes nothing, and run() does not revive the screen.
    login->destroy();
    login->destroy();
    login->run();
    EXPECT_TRUE(!login->isInit() && login->isDestroy());
    EXPECT_FALSE(koala.isPlaying());
    EXPECT_FALSE(sees("Login"));
}

TEST_F(LoginScreen, PasswordIsForgottenAtTheNextShowingWhenTheSwitchIsOff)
{
    // With the switch off the password lasts for the session, then is missing from both the form
    // and the key store.
    tap("BTN-Password");
    logIn(amy);
    EXPECT_EQ(store().preference().password, amy.password) << "re-authentication needs it";
    logOut();
    EXPECT_EQ(text("account"), amy.account);
    EXPECT_EQ(text("password"), "");
    EXPECT_THAT(keyStore.secrets, IsEmpty());
}

TEST_F(LoginScreen, PasswordFromASlowKeyStoreArrivesInTheForm)
{
    logIn(amy);
    for (const QByteArray &bytes : filesIn(settings.storageDir))
        EXPECT_FALSE(bytes.contains(amy.password.toUtf8()));

    // Set before the restart, since the password is read at the start. The read stays open until
    // answerReads(), and the button stays off until then.
    keyStore.mode = FakeSecretStore::Mode::Slow;
    restartGame();
    EXPECT_FALSE(canLogIn());
    keyStore.answerReads();
    EXPECT_EQ(text("password"), amy.password);
    EXPECT_TRUE(canLogIn());
}

TEST_F(Journey, MascotAndVersionKeepToTheCornersOfWhatTheStageShows)
{
    for (const QSize size : {QSize(800, 800), QSize(1200, 600), QSize(390, 844), QSize(768, 1024)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        stageSize = size;
        restartGame();
        const QRect mascot = Player::placeOf(item("mascot"));
        const QRect version = Player::placeOf(item("version"));
        // The larger ratio wins, so a drawing of 1200 by 1600 covers the stage. At 800 by 800 it
        // is 0.667, and the version ends 13.3 above the lower edge.
        const double unit = std::max(size.width() / 1200.0, size.height() / 1600.0);

        EXPECT_NEAR(mascot.left(), mascot.width() / 4.0, 1.5);
        EXPECT_NEAR(mascot.top(), mascot.height() / 4.0, 1.5);
        EXPECT_EQ(version.left(), mascot.left());
        // QRect::bottom() is the last row inside the rectangle, hence the added 1. The tolerance
        // allows for places rounded to whole pixels.
        EXPECT_NEAR(version.bottom() + 1, size.height() - 20 * unit, 1.5);
    }
}
