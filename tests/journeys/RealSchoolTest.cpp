#include "Main.h"
#include "lexorin/file/FileUtil.h"
#include "lexorin/webservice/Notice.h"
#include "lexorin/webservice/RESTfulService.h"
#include "platform/clock/Random.h"
#include "platform/clock/SystemClock.h"
#include "platform/http/NetworkHttp.h"
#include "support/FakeDevice.h"
#include "support/FakeSecretStore.h"
#include "support/FakeSpeaker.h"
#include "support/Files.h"
#include "support/Player.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"
#include "support/ZipBytes.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace {

/// A figure of this process, such as "VmHWM", in bytes.
qint64 memoryFigure(const QByteArray &name)
{
    for (const QByteArray &line : readFile("/proc/self/status").split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() << 10;
    return -1;
}

/// The game in real time and over real HTTP, against the school-server program with its sample books.
class RealSchool : public testing::Test {
protected:
    /// With the server's own sample books unless told otherwise.
    void startSchool(QStringList options = {})
    {
        const QString schoolSettings = folder.filePath("school.ini");
        writeFile(schoolSettings, "signingKey=Real1Key\n[amy001]\npassword=apple123\n");
        server.start(LEXORIN_BIN_DIR "/school-server", options << "--settings" << schoolSettings << "--port"
                                                               << "0");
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

    static void fillInTheForm()
    {
        tap("account");
        Player::typeKeys("amy001");
        tap("password");
        Player::typeKeys("apple123");
    }

    void logInAndAcceptTheDownload()
    {
        fillInTheForm();
        tap("BTN-LOGIN");
        await("DialogBox");
        ASSERT_THAT(DialogBox::instance().text().toStdString(), testing::StartsWith("需額外下載"));
        tap("BTN-YES");
    }

    /// The notice of a download that failed, or with `atLogIn` that of a log-in that the network let down.
    static void awaitNetworkNotice(int patienceMs = 120'000, bool atLogIn = false)
    {
        const QString notice = atLogIn ? Notice::netFailure().text : LangSet::instance().Error_Network_Disconnect();
        if (!QTest::qWaitFor([&] { return Player::find("DialogBox") && DialogBox::instance().text() == notice; },
                             patienceMs))
            throw std::runtime_error("no network notice");
    }

    /// Tries to log in four times against answers to Login that `padding` spoils, and gives how far the peak memory
    /// rose during the last three: the first brings the pop-ups up.
    qint64 peakGrowthOnLogInAnswersPaddedWith(const QString &padding)
    {
        startSchool({"--padded-answers", "Login=" + padding});
        fillInTheForm();
        const auto tryToLogIn = [] {
            tap("BTN-LOGIN");
            awaitNetworkNotice(120'000, true);
            tap("BTN-YES");
        };
        tryToLogIn();
        writeFile("/proc/self/clear_refs", "5");
        const qint64 before = memoryFigure("VmRSS");
        for (int attempt = 0; attempt < 3; ++attempt)
            tryToLogIn();
        const qint64 peak = memoryFigure("VmHWM");
        std::cout << "resident " << (before >> 20) << " MiB before three more tries, at most " << (peak >> 20)
                  << " MiB during them and " << (memoryFigure("VmRSS") >> 20) << " MiB after\n";
        EXPECT_EQ(filesIn(dataDir()), FileContents({{".nomedia", ""}}));
        return peak - before;
    }

    QString dataDir() const { return folder.filePath("storage/lexorindata"); }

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
    startSchool();
    logInAndAcceptTheDownload();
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

TEST_F(RealSchool, EndlessPackStopsAtTheRoomOnDiskWithoutFillingTheMemory)
{
    constexpr qint64 ROOM = qint64(512) << 20;
    device.freeBytes = FileUtil::RESERVED_SPACE + ROOM;
    startSchool({"--endless-packs"});
    logInAndAcceptTheDownload();

    // The peak is counted afresh from here.
    writeFile("/proc/self/clear_refs", "5");
    const qint64 before = memoryFigure("VmRSS");
    awaitNetworkNotice();
    const qint64 growth = memoryFigure("VmHWM") - before;
    std::cout << "peak memory grew by " << (growth >> 20) << " MiB while the download ran\n";
    EXPECT_LT(growth, ROOM / 8);
    EXPECT_EQ(filesIn(dataDir()), FileContents({{".nomedia", ""}}));
}

TEST_F(RealSchool, PackWhoseEntriesShareTheirBytesIsRefusedAndWritesNothing)
{
    const QString books = folder.filePath("books");
    for (const char *pack : {"Book1-tables.zip", "Book2-tables.zip", "Book2-media.zip"})
        writeFile(books + '/' + pack, readFile(LEXORIN_BIN_DIR "/school/" + QString(pack)));
    QStringList names;
    for (int entry = 0; entry < 200; ++entry)
        names << QString("U1/png/%1.png").arg(entry);
    const QByteArray overlapping = overlappingZip(names, QByteArray(1000, 'p'));
    writeFile(books + "/Book1-media.zip", overlapping);
    startSchool({"--books", books});
    logInAndAcceptTheDownload();

    awaitNetworkNotice();
    EXPECT_EQ(filesIn(dataDir()), FileContents({{".nomedia", ""}, {"temp/Book1-media.zip", overlapping}}));
}

/// The answer so far, the piece in hand and what Qt holds.
constexpr qint64 MOST_AN_ANSWER_HOLDS = 3 * RESTfulService::LARGEST_ANSWER;

TEST_F(RealSchool, LogInAnswerOfAGibibyteEndsInTheNetworkNoticeWithFlatMemory)
{
    EXPECT_LT(peakGrowthOnLogInAnswersPaddedWith(QString::number(1 << 30)), MOST_AN_ANSWER_HOLDS);
}

TEST_F(RealSchool, EndlessLogInAnswerEndsInTheNetworkNoticeWithFlatMemory)
{
    EXPECT_LT(peakGrowthOnLogInAnswersPaddedWith("endless"), MOST_AN_ANSWER_HOLDS);
}

TEST_F(RealSchool, PackThatTricklesEndsInTheNetworkNoticeWithinThreeMinutes)
{
    startSchool({"--pack-pace", "1/3000"});
    logInAndAcceptTheDownload();
    QElapsedTimer waited;
    waited.start();
    awaitNetworkNotice(240'000);
    std::cout << "the notice came after " << waited.elapsed() / 1000 << " s\n";
    EXPECT_LT(waited.elapsed(), 180'000);
    EXPECT_EQ(filesIn(dataDir()), FileContents({{".nomedia", ""}}));
}

TEST_F(RealSchool, PackThatComesAtTwentyKibibytesASecondInstalls)
{
    const QString books = folder.filePath("books");
    for (const char *pack : {"Book1-tables.zip", "Book2-tables.zip"})
        writeFile(books + '/' + pack, readFile(LEXORIN_BIN_DIR "/school/" + QString(pack)));
    // Small packs, so that the test is short: what counts is the pace.
    for (const char *pack : {"Book1-media.zip", "Book2-media.zip"})
        writeFile(books + '/' + pack, makeZip({{"U1/png/a.png", QByteArray(60'000, 'p')}}));
    startSchool({"--books", books, "--pack-pace", "2048/100"});
    logInAndAcceptTheDownload();
    await("DailyCheckStatusBox");
    EXPECT_EQ(readFile(AppConfig::instance().bookDir("2") + "/U1/png/a.png"), QByteArray(60'000, 'p'));
    EXPECT_TRUE(filesIn(dataDir() + "/temp").isEmpty());
}

} // namespace
