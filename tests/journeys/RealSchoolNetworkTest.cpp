/*
 * Runs the game against real servers on loopback: squid as the network's proxy and openssl as a
 * school over TLS. Squid and TlsSchool each write their files to a temporary folder, start a child
 * process in the constructor, throw unless its port soon takes connections, and kill it in the
 * destructor. The proxy tests start the servers, name the proxy in the environment, send requests,
 * then search squid's access log with linesWith to see how they travelled. The last two tests
 * close the game amid a name lookup or a download and share closeTheGame, which times its end.
 */
#include "journeys/RealSchool.h"
#include "journeys/UnansweredLookup.h"
#include "platform/display/Stage.h"
#include "support/ProxyEnvironment.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

namespace {

/// A name that only the proxy can look up.
constexpr char SCHOOL_NAME[] = "school.lexorin.test";

// Listening without a port number makes the system pick a free one. The probe closes when it goes
// out of scope, after the number is read, so that the program started next can bind that port.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

/// Whether a server started on `port` of loopback takes connections within a while.
bool isListeningSoon(quint16 port)
{
    const auto listening = [port] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(100);
    };
    // A refused connection returns at once and a silent one after 100 ms; either way the lambda is
    // called again until 20 seconds have passed.
    return QTest::qWaitFor(listening, 20'000);
}

/// squid on loopback, with Debian's rules: it lets only TLS ports be tunnelled to, and asks its users for a password.
class Squid {
public:
    /// `tlsPorts` are those that it lets be tunnelled to beside 443.
    explicit Squid(const QList<quint16> &tlsPorts = {})
    {
        // squid may take another user than ours, who must find its files.
        QFile::setPermissions(_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                  QFileDevice::ExeOther);
        const QString hosts = file("hosts"), passwords = file("passwords"), settings = file("squid.conf");
        // The settings name this file as hosts_file, which is how squid resolves the school's name
        // to loopback.
        writeFile(hosts, QByteArray("127.0.0.1 ") + SCHOOL_NAME + '\n');
        QProcess openssl;
        openssl.start("openssl", {"passwd", "-apr1", PASSWORD});
        if (!openssl.waitForFinished() || openssl.exitCode() != 0) throw std::runtime_error("openssl made no password");
        // The hash that openssl prints ends in a newline, which also ends the user's line in the
        // password file.
        writeFile(passwords, QByteArray(USER) + ':' + openssl.readAllStandardOutput());
        // Port 443 is always in the list and the others follow after a space, so {8443} gives "443
        // 8443".
        QByteArray ports = "443";
        for (const quint16 port : tlsPorts)
            ports += ' ' + QByteArray::number(port);
        _port = freePort();
        // squid takes the first http_access rule that matches, so the order counts: a tunnel to a
        // port outside SSL_ports is refused with 403 before the rule that asks for a password is
        // reached. Caching is denied so that each request goes on to the school.
        writeFile(settings, "http_port 127.0.0.1:" + QByteArray::number(_port) + "\npid_filename none\ncache_log " +
                                file("cache.log").toUtf8() + "\naccess_log stdio:" + file("access.log").toUtf8() +
                                "\ncache deny all\ncache_mem 8 MB\nshutdown_lifetime 0 seconds\nhosts_file " +
                                hosts.toUtf8() + "\nauth_param basic program /usr/lib/squid/basic_ncsa_auth " +
                                passwords.toUtf8() + "\nacl pupils proxy_auth REQUIRED\nacl SSL_ports port " + ports +
                                "\nacl Safe_ports port 80 443 1025-65535\nacl CONNECT method CONNECT\n"
                                "http_access deny !Safe_ports\nhttp_access deny CONNECT !SSL_ports\n"
                                "http_access allow localhost pupils\nhttp_access deny all\n");
        for (const QString &name : {hosts, passwords, settings})
            QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        // With -N squid stays in the foreground as our own child, so that killing this process
        // ends the proxy itself.
        _squid.start("squid", {"-N", "-f", settings});
        // ~Squid does not run when the constructor throws; the members are still destroyed, and
        // QProcess ends its child then. The log is read for the message before the folder goes.
        if (!isListeningSoon(_port))
            throw std::runtime_error("squid did not start: " + readFile(file("cache.log")).toStdString());
    }
    ~Squid()
    {
        _squid.kill();
        _squid.waitForFinished();
    }
    Squid(const Squid &) = delete;
    Squid &operator=(const Squid &) = delete;

    /// How the environment names it, with the password that it asks for.
    QByteArray url() const
    {
        // The password holds a space, which a URL cannot: "green apple" becomes "green%20apple".
        return QByteArray("http://") + USER + ':' + QByteArray(PASSWORD).toPercentEncoding() +
               "@127.0.0.1:" + QByteArray::number(_port);
    }
    /// A line for each request, such as "TCP_MISS/200 ... POST http://school... pupil ...".
    QByteArrayList log() const { return readFile(file("access.log")).split('\n'); }

private:
    static constexpr char USER[] = "pupil";
    static constexpr char PASSWORD[] = "green apple";

    QString file(const QString &name) const { return _folder.filePath(name); }

    // Declared before the process, so destroyed after it: squid has ended by the time its folder
    // is removed.
    QTemporaryDir _folder;
    QProcess _squid;
    quint16 _port = 0;
};

/// The log's lines that hold all of `words`.
QByteArrayList linesWith(const QByteArrayList &log, const QByteArrayList &words)
{
    QByteArrayList found;
    for (const QByteArray &line : log)
        if (std::all_of(words.begin(), words.end(), [&](const QByteArray &word) { return line.contains(word); }))
            found << line;
    return found;
}

// A school reached only through the network's proxy, which lets nothing but TLS be tunnelled and wants a password.
TEST_F(RealSchool, PupilBehindAProxyLogsInDownloadsTheBooksAndPlaysALevel)
{
    const Squid proxy;
    const ProxyEnvironment environment({{"http_proxy", proxy.url()}});
    schoolHost = SCHOOL_NAME;
    startSchool();
    logInAndAcceptTheDownload();
    await("DailyCheckStatusBox");
    tap("BTN-WEEKLY-CLOSE");
    tap("BTN-BOOK1");
    tap("level:0");
    playOut([] {});
    // An upload leaves these three lists when it is done. The records and the proxy's log are
    // complete enough to check only once all are empty.
    const auto sent = [] {
        const WaitUpload &pending = SOManager::instance().waitUpload().at("amy001");
        return pending.tempUsageHistory.isEmpty() && pending.UsageHistory.isEmpty() && pending.LevelDetail.empty();
    };
    ASSERT_TRUE(QTest::qWaitFor(sent, 60'000));

    const QJsonObject records = QJsonDocument::fromJson(readFile(folder.filePath("records.json"))).object();
    EXPECT_EQ(records["amy001"]["detail"].toArray().size(), 1);
    const QByteArrayList log = proxy.log();
    const QByteArray school = QByteArray("http://") + SCHOOL_NAME;
    // The user's name follows the URL in a log line, so "/api/Login pupil " matches a request with
    // exactly that path end, made with the password accepted.
    EXPECT_EQ(linesWith(log, {"/200 ", "POST " + school, "/api/Login pupil "}).size(), 1)
        << log.join('\n').toStdString();
    EXPECT_EQ(linesWith(log, {"/200 ", "GET " + school, "/Book1-media.zip?"}).size(), 1);
    EXPECT_EQ(linesWith(log, {"/200 ", "POST " + school, "/api/UsageHistory pupil "}).size(), 1);
    // The level's detail, and its overview where the level was passed.
    EXPECT_THAT(linesWith(log, {"/200 ", "POST " + school, "/api/UsageRecord pupil "}),
                testing::Not(testing::IsEmpty()));
    // A request sent without the password would be logged as denied with 407, even if a second try
    // succeeded. None may appear, so the password has to go along from the first request.
    EXPECT_THAT(linesWith(log, {"DENIED"}), testing::IsEmpty());
}

/// Answers every connection over TLS with a page of its own, for a certificate of its own making for a name.
class TlsSchool {
public:
    explicit TlsSchool(const QString &name)
    {
        const QString key = _folder.filePath("key.pem"), certificate = _folder.filePath("certificate.pem");
        QProcess openssl;
        // The key is left without a passphrase by -nodes, so that s_server can start unattended.
        // The name stands in subjectAltName too, where TLS clients look for it.
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-keyout", key, "-out",
                                  certificate, "-subj", "/CN=" + name, "-addext", "subjectAltName=DNS:" + name});
        if (!openssl.waitForFinished() || openssl.exitCode() != 0)
            throw std::runtime_error("openssl made no certificate");
        _certificate = readFile(certificate);
        port = freePort();
        // With -www the server answers a GET with a status page under code 200, which the tunnel
        // test expects.
        _server.start("openssl", {"s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + QString::number(port),
                                  "-cert", certificate, "-key", key});
        if (!isListeningSoon(port)) throw std::runtime_error("the TLS school did not start");
    }
    ~TlsSchool()
    {
        _server.kill();
        _server.waitForFinished();
    }
    TlsSchool(const TlsSchool &) = delete;
    TlsSchool &operator=(const TlsSchool &) = delete;

    const QByteArray &certificate() const { return _certificate; }

    quint16 port = 0;

private:
    QTemporaryDir _folder;
    QByteArray _certificate;
    QProcess _server;
};

TEST_F(RealSchool, SecureSchoolIsReachedThroughTheProxysTunnel)
{
    // Both schools have the same name and differ in port and certificate; squid is told of the
    // first one's port alone.
    const TlsSchool school(SCHOOL_NAME), untunnelled(SCHOOL_NAME);
    const Squid proxy({school.port});
    const ProxyEnvironment environment({{"https_proxy", proxy.url()}});
    // Both certificates are trusted, so a failure at the second school cannot be put down to its
    // certificate.
    network.trustAlso(school.certificate() + untunnelled.certificate());
    // Gives the status as text, "failed" when the transfer reports an error, or "silent" when
    // neither comes within 20 seconds. The handlers write to a local by reference, so it is
    // declared before the transfer.
    const auto outcomeOf = [&](quint16 port) {
        std::optional<QString> outcome;
        const auto transfer = network.send(
            {HttpRequest::Method::Get, QString("https://%1:%2/").arg(SCHOOL_NAME).arg(port), {}, {}, false},
            {[&](int status) { outcome = QString::number(status); }, {}, {}, [&] { outcome = "failed"; }});
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20'000));
        return outcome.value_or("silent");
    };

    EXPECT_EQ(outcomeOf(school.port), "200");
    EXPECT_EQ(outcomeOf(untunnelled.port), "failed") << "a port that the proxy does not tunnel to";
    const QByteArrayList log = proxy.log();
    const QByteArray tunnel = "CONNECT " + QByteArray(SCHOOL_NAME) + ':';
    EXPECT_EQ(linesWith(log, {"/200 ", tunnel + QByteArray::number(school.port) + " pupil "}).size(), 1)
        << log.join('\n').toStdString();
    // No user name is looked for here, as the port rule refuses the tunnel before the login is
    // considered.
    EXPECT_EQ(linesWith(log, {"DENIED/403 ", tunnel + QByteArray::number(untunnelled.port)}).size(), 1);
}

// The time covers both closing the window and destroying Main, so work that holds up the
// destructor counts against the one second. The game is empty afterwards.
void closeTheGame(std::optional<Main> &game)
{
    QElapsedTimer timer;
    timer.start();
    Stage::instance().window().close();
    game.reset();
    std::cout << "the game ended " << timer.elapsed() << " ms after its window was closed\n";
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST_F(RealSchool, GameClosedWhileItLooksUpTheSchoolsNameEndsAtOnce)
{
    schoolHost = QString("school") + UNANSWERED_DOMAIN;
    startSchool();
    fillInTheForm();
    tap("BTN-LOGIN");
    // Closing before the lookup has begun would test nothing, so the test waits until one is
    // counted.
    ASSERT_TRUE(QTest::qWaitFor([] { return unansweredLookups > 0; }, 20'000));
    closeTheGame(game);
}

TEST_F(RealSchool, GameClosedWhileAPackTricklesInEndsAtOnce)
{
    // The pace is bytes per milliseconds: 1024 bytes every 1000 ms, slow enough that the pack is
    // still coming when the game is closed.
    startSchool({"--pack-pace", "1024/1000"});
    logInAndAcceptTheDownload();
    ASSERT_TRUE(QTest::qWaitFor([this] { return network.packGets > 0; }, 60'000));
    QTest::qWait(1000);
    closeTheGame(game);
}

} // namespace
