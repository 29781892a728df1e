#pragma once

// The game in real time and over real HTTP, against the school-server program.

#include "Main.h"
#include "journeys/ReceivedBytes.h"
#include "lexorin/webservice/Notice.h"
#include "platform/clock/Random.h"
#include "platform/clock/SystemClock.h"
#include "platform/http/NetworkHttp.h"
#include "support/FakeDevice.h"
#include "support/FakeSecretStore.h"
#include "support/FakeSpeaker.h"
#include "support/Files.h"
#include "support/MemoryGauge.h"
#include "support/Player.h"
#include "support/Printers.h"

#include <QProcess>
#include <QTest>

/// The real network, noting the largest request that the game has sent.
class MeasuredHttp : public NetworkHttp {
public:
    [[nodiscard]] std::unique_ptr<HttpTransfer> send(const HttpRequest &request, HttpHandlers handlers) override
    {
        largestRequest = std::max(largestRequest, request.url.toEncoded().size() + request.body.size());
        if (request.method == HttpRequest::Method::Get && request.url.path().endsWith(".zip")) ++packGets;
        return NetworkHttp::send(request, std::move(handlers));
    }

    /// Its URL and body, in bytes.
    qsizetype largestRequest = 0;
    int packGets = 0;
};

/// The game in real time and over real HTTP, against the school-server program with its sample books.
class RealSchool : public testing::Test {
protected:
    /// With the server's own sample books unless told otherwise.
    void startSchool(QStringList options = {})
    {
        const QString schoolSettings = folder.filePath("school.ini");
        writeFile(schoolSettings, "signingKey=Real1Key\n" + extraSchoolSettings + "[amy001]\npassword=apple123\n");
        server.start(LEXORIN_BIN_DIR "/school-server", options << "--settings" << schoolSettings << "--port"
                                                               << "0");
        ASSERT_TRUE(server.waitForReadyRead()) << server.readAllStandardError().toStdString();

        Settings settings;
        QUrl api(server.readLine().trimmed());
        if (!schoolHost.isEmpty()) api.setHost(schoolHost);
        settings.restfulIP = api.toString();
        settings.signingKey = "Real1Key";
        settings.storageDir = folder.filePath("storage");
        game.emplace(settings, windowSize);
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

    struct Tries {
        /// How far the memory held rose at most, and the most that it held.
        qint64 peakGrowth;
        qint64 peak;
        /// What the game read from sockets and files.
        qint64 read;
    };

    /// What the game's threads have read from sockets and files since it started.
    static qint64 readByTheGame()
    {
        for (const QByteArray &line : readFile("/proc/self/io").split('\n'))
            if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong() + receivedBytes;
        return -1;
    }

    /// Tries to log in four times against answers to Login that `padding` spoils, and gives what the last three cost
    /// at most: the first brings the pop-ups up.
    Tries logInAgainstAnswersPaddedWith(const QString &padding)
    {
        startSchool({"--padded-answers", "Login=" + padding});
        fillInTheForm();
        const auto tryToLogIn = [] {
            tap("BTN-LOGIN");
            awaitNetworkNotice(120'000, true);
            tap("BTN-YES");
        };
        tryToLogIn();
        MemoryGauge::restartPeak();
        const qint64 before = MemoryGauge::held();
        const qint64 readBefore = readByTheGame();
        for (int attempt = 0; attempt < 3; ++attempt)
            tryToLogIn();
        const Tries tries{MemoryGauge::peak() - before, MemoryGauge::peak(), readByTheGame() - readBefore};
        std::cout << MemoryGauge::counts() << ' ' << before << " bytes before three more tries, at most " << tries.peak
                  << " during them and " << MemoryGauge::held() << " after: a growth of " << tries.peakGrowth
                  << "; the game read " << tries.read << " bytes\n";
        EXPECT_EQ(filesIn(dataDir()), FileContents({{".nomedia", ""}}));
        return tries;
    }

    QString dataDir() const { return folder.filePath("storage/lexorindata"); }

    /// Taps the first option of each question until the result pane comes; `asked` runs at each question.
    static void playOut(const std::function<void()> &asked)
    {
        constexpr int PATIENCE_MS = 120'000;
        const auto over = [] { return Player::popUpNames().contains("ResultViewer"); };
        const auto waiting = [] { return Player::find("option:0") && Player::find("option:0")->isEnabled(); };
        for (;;) {
            if (!QTest::qWaitFor([&] { return over() || waiting(); }, PATIENCE_MS))
                throw std::runtime_error("waited in vain for a question");
            if (over()) return;
            asked();
            tap("option:0");
        }
    }

    /// The game's window, for a school started after it is set.
    QSize windowSize{540, 960};
    /// The name that the game knows the school by, for a school started after it is set; its address by default.
    QString schoolHost;
    /// Lines of the school's settings, such as "tokenLength=6000\n".
    QByteArray extraSchoolSettings;
    QTemporaryDir folder;
    QProcess server;
    SystemClock clock;
    Random random;
    FakeDevice device;
    FakeSecretStore keyStore;
    FakeSpeaker speaker;
    MeasuredHttp network;
    std::optional<Main> game;
};
