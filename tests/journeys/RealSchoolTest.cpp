#include "Main.h"
#include "platform/clock/Random.h"
#include "platform/clock/SystemClock.h"
#include "platform/http/NetworkHttp.h"
#include "support/FakeDevice.h"
#include "support/FakeSecretStore.h"
#include "support/FakeSpeaker.h"
#include "support/Files.h"
#include "support/Player.h"
#include "support/Printers.h"

#include <QProcess>
#include <QTest>

namespace {

/// The game in real time and over real HTTP, against the school-server program with its sample books.
class RealSchool : public testing::Test {
protected:
    void SetUp() override
    {
        const QString schoolSettings = folder.filePath("school.ini");
        writeFile(schoolSettings, "signingKey=Real1Key\n[amy001]\npassword=apple123\n");
        server.start(LEXORIN_BIN_DIR "/school-server", {"--settings", schoolSettings, "--port", "0"});
        ASSERT_TRUE(server.waitForReadyRead()) << server.readAllStandardError().toStdString();

        Settings settings;
        settings.restfulIP = server.readLine().trimmed();
        settings.signingKey = "Real1Key";
        settings.storageDir = folder.filePath("storage");
        game.emplace(settings, QSize(540, 960));
    }

    void TearDown() override
    {
        server.kill();
        server.waitForFinished();
    }

    static QQuickItem &await(const QString &name)
    {
        constexpr int PATIENCE_MS = 120'000;
        if (!QTest::qWaitFor([&] { return Player::find(name) != nullptr; }, PATIENCE_MS))
            throw std::runtime_error("waited in vain for " + name.toStdString());
        return *Player::find(name);
    }

    static void tap(const QString &name) { Player::tapAt(Player::placeOf(await(name)).center()); }

    QTemporaryDir folder;
    QProcess server;
    SystemClock clock;
    Random random;
    FakeDevice device;
    FakeSecretStore keyStore;
    FakeSpeaker speaker;
    NetworkHttp network;
    std::optional<Main> game;
};

TEST_F(RealSchool, NewPupilGetsFromTheLogInButtonToTheLevelGrid)
{
    tap("account");
    Player::typeKeys("amy001");
    tap("password");
    Player::typeKeys("apple123");
    tap("BTN-LOGIN");

    await("DialogBox");
    ASSERT_THAT(DialogBox::instance().text().toStdString(), testing::StartsWith("需額外下載"));
    tap("BTN-YES");
    await("DailyCheckStatusBox");
    tap("BTN-WEEKLY-CLOSE");
    tap("BTN-BOOK1");

    EXPECT_TRUE(await("level:0").isEnabled());
    EXPECT_FALSE(await("level:1").isEnabled());
    SOManager &store = SOManager::instance();
    EXPECT_EQ(store.book(1).levelSize, 18);
    EXPECT_EQ(store.book(2).levelSize, 8);
    EXPECT_EQ(store.currentWeekTable()->total_zt, 5);
    const VocabularyWord word = store.book(2).words.value(0);
    EXPECT_TRUE(QFile::exists(AppConfig::instance().parseMP3Path("2", word.text("Unit"), word.text("Sound"))));
}

} // namespace
