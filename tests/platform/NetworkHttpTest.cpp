#include "platform/http/NetworkHttp.h"
#include "lexorin/webservice/RESTfulService.h"
#include "lexorin/webservice/Wire.h"
#include "platform/clock/SystemClock.h"
#include "support/Printers.h"
#include "support/ProxyEnvironment.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <sys/socket.h>

using namespace testing;

namespace {

constexpr int PATIENCE_MS = 20'000;

/// Records each request byte for byte, writes the next scripted bytes and hangs up.
class RawServer : public QTcpServer {
public:
    RawServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(*socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++closedConnections; });
        });
    }
    ~RawServer() override { qDeleteAll(findChildren<QTcpSocket *>()); }

    QString apiUrl() const { return QString("http://127.0.0.1:%1/api/").arg(serverPort()); }
    QUrl url() const { return apiUrl() + "Task"; }

    QByteArrayList answers;
    bool hangsUp = true;
    std::vector<std::string> requests;
    int closedConnections = 0;

private:
    void serve(QTcpSocket &socket)
    {
        const QByteArray bytes = socket.peek(socket.bytesAvailable());
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        const int length = QRegularExpression("Content-Length: (\\d+)").match(bytes.left(headEnd)).captured(1).toInt();
        if (headEnd < 0 || bytes.size() < headEnd + 4 + length) return;
        requests.push_back(socket.readAll().toStdString());
        if (!answers.isEmpty()) socket.write(answers.takeFirst());
        if (hangsUp) socket.disconnectFromHost();
    }
};

/// Answers one request with a body that never ends, as fast as the client takes it, from a thread of its own: the
/// test's own thread may be busy.
class FloodServer : public QThread {
public:
    /// `chunked`: in one chunk that claims far more than will ever come.
    explicit FloodServer(bool chunked = false) : _chunked(chunked)
    {
        start();
        _listening.acquire();
    }
    ~FloodServer() override
    {
        requestInterruption();
        wait();
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/pack.zip").arg(_port); }

private:
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        _port = server.serverPort();
        _listening.release();
        if (!server.waitForNewConnection(PATIENCE_MS)) return;
        const std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        socket->waitForReadyRead(PATIENCE_MS);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\n");
        socket->write(_chunked ? "Transfer-Encoding: chunked\r\n\r\n7fffffffffffffff\r\n" : "\r\n");
        const QByteArray filler(64 << 10, ' ');
        while (!isInterruptionRequested() && socket->state() == QAbstractSocket::ConnectedState) {
            if (socket->bytesToWrite() < 4 * filler.size()) socket->write(filler);
            socket->waitForBytesWritten(10);
        }
    }

    QSemaphore _listening;
    quint16 _port = 0;
    bool _chunked;
};

QByteArray answer(int status, const QByteArray &body, const QByteArray &headers = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// The most that an answer's status line and headers may hold together.
constexpr qsizetype LONGEST_HEAD = 64 << 10;

/// A head of exactly `size` bytes that announces a body of 2.
QByteArray headOf(qsizetype size)
{
    const QByteArray start = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Padding: ";
    return start + QByteArray(size - start.size() - 4, 'p') + "\r\n\r\n";
}

std::vector<std::string> headerNamesOf(const std::string &request)
{
    std::vector<std::string> names;
    const QByteArrayList lines = QByteArray::fromStdString(request.substr(0, request.find("\r\n\r\n"))).split('\n');
    for (const QByteArray &line : lines.mid(1))
        names.push_back(line.left(line.indexOf(':')).toStdString());
    return names;
}

class NetworkHttpTest : public Test {
protected:
    HttpRequest post(const QByteArray &body = "a=1") const
    {
        return {HttpRequest::Method::Post, server.url(), {{"Content-Type", "text/plain"}}, body, false};
    }
    HttpRequest get(const QUrl &url) const { return {HttpRequest::Method::Get, url, {}, {}, true}; }

    /// What the transfer reports, such as "200 body" or "failed".
    QString outcomeOf(const HttpRequest &request)
    {
        QString outcome;
        bool ended = false;
        const auto end = [&](const QString &text) {
            outcome += text;
            ended = true;
        };
        const auto transfer = http.send(request, {[&](int status) { outcome += QString::number(status) + ' '; },
                                                  [&](qint64 received, qint64 total) {
                                                      progress = {received, total};
                                                  },
                                                  end, [&] { end("failed"); }});
        EXPECT_FALSE(ended) << "reported from inside send()";
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, PATIENCE_MS));
        return outcome;
    }

    RawServer server;
    NetworkHttp http;
    std::pair<qint64, qint64> progress;
};

TEST_F(NetworkHttpTest, PostCarriesHeadersAndBodyUnchanged)
{
    // Long enough that an HTTP library would ask for leave to send it, which the game's servers need not give.
    const QByteArray body = "data=" + QByteArray("%2B1").repeated(300'000);
    HttpRequest request = post(body);
    request.headers += {{"charset", "utf-8"}, {"Authorization", "Bearer "}, {"X-Token", "a\r\nEvil: 1"}};
    server.answers = {answer(200, "fine")};

    EXPECT_EQ(outcomeOf(request), "200 fine");
    EXPECT_EQ(progress, std::make_pair(4LL, 4LL));
    EXPECT_THAT(server.requests,
                ElementsAre(AllOf(StartsWith("POST /api/Task HTTP/1.1\r\n"), HasSubstr("\r\ncharset: utf-8\r\n"),
                                  HasSubstr("\r\nAuthorization: Bearer \r\n"), Not(HasSubstr("\nEvil")),
                                  EndsWith("\r\n\r\n" + body.toStdString()))));
    // Nothing that would change what the server sends back, such as an encoding or a wait for leave to post.
    EXPECT_THAT(headerNamesOf(server.requests.at(0)),
                UnorderedElementsAre("Host", "Accept", "charset", "Authorization", "X-Token", "Content-Type",
                                     "Content-Length", "Connection"));
}

TEST_F(NetworkHttpTest, BodyCountsWhateverTheStatusUnlessItIsCut)
{
    const std::pair<QByteArray, QString> cases[] = {
        {answer(400, "{}"), "400 {}"},
        {answer(401, "{}"), "401 {}"},
        {answer(401, "{}", "WWW-Authenticate: Bearer\r\n"), "401 {}"},
        {answer(401, "{}", "WWW-Authenticate: Basic realm=\"school\"\r\n"), "401 {}"},
        {answer(404, "{}"), "404 {}"},
        {answer(500, "{}"), "500 {}"},
        {answer(302, "moved", "Location: /elsewhere\r\n"), "302 moved"},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end", "200 until the end"},
        {answer(200, "cut short").chopped(3), "200 failed"},
        {answer(500, "cut short").chopped(3), "500 failed"},
        {"HTTP/1.1 100 Continue\r\nContent-Length: 99\r\n\r\n" + answer(200, "ok"), "200 ok"},
        {"HTTP/1.1 200 OK\r\nX-Folded: a\r\n b\r\n" + answer(200, "ok").mid(17), "200 ok"},
        {headOf(LONGEST_HEAD) + "ok", "200 ok"},
    };
    for (const auto &[bytes, outcome] : cases) {
        server.answers = {bytes};
        EXPECT_EQ(outcomeOf(post()), outcome) << bytes.toStdString();
    }
    EXPECT_EQ(server.requests.size(), std::size(cases));
}

TEST_F(NetworkHttpTest, PostIsNotRepeatedWhenTheServerHangsUp)
{
    EXPECT_EQ(outcomeOf(post()), "failed");
    EXPECT_EQ(server.requests.size(), 1U);
}

TEST_F(NetworkHttpTest, FollowsRedirectsWhenAskedAndKeepsNoCookies)
{
    server.answers = {answer(302, "moved", "Location: /pack.zip?a=%2B\r\nSet-Cookie: pupil=amy\r\n"),
                      answer(200, "zip", "Set-Cookie: pupil=amy\r\n"), answer(200, "")};

    EXPECT_EQ(outcomeOf(get(server.url())), "200 zip");
    EXPECT_EQ(outcomeOf({HttpRequest::Method::Head, server.url(), {}, {}, false}), "200 ");
    EXPECT_THAT(server.requests,
                ElementsAre(StartsWith("GET /api/Task "), StartsWith("GET /pack.zip?a=%2B "), StartsWith("HEAD ")));
    EXPECT_THAT(server.requests, Each(Not(HasSubstr("amy"))));
}

TEST_F(NetworkHttpTest, FollowsTenRedirectsAtMost)
{
    const QByteArray moved = answer(302, "moved", "Location: /pack.zip\r\n");
    for (const int redirects : {10, 11}) {
        server.answers = {};
        for (int redirect = 0; redirect < redirects; ++redirect)
            server.answers << moved;
        server.answers << answer(200, "zip");
        EXPECT_EQ(outcomeOf(get(server.url())), redirects == 10 ? "200 zip" : "failed") << redirects;
    }
}

TEST_F(NetworkHttpTest, BodyTakenInPiecesArrivesWholeAndIsNotKept)
{
    const QByteArray body = QByteArray("0123456789").repeated(300'000);
    server.answers = {answer(302, "moved", "Location: /pack.zip\r\n"), answer(200, body)};
    QByteArray pieces;
    QString outcome;
    HttpHandlers handlers;
    handlers.status = [&](int status) { outcome += QString::number(status) + ' '; };
    handlers.piece = [&](const QByteArray &piece) { pieces += piece; };
    handlers.finished = [&](const QByteArray &rest) { outcome += rest.isEmpty() ? "whole" : "kept"; };
    handlers.failed = [&] { outcome += "failed"; };
    const auto transfer = http.send(get(server.url()), handlers);

    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.endsWith("whole") || outcome.endsWith("ed"); }, PATIENCE_MS));
    EXPECT_EQ(outcome, "200 whole");
    EXPECT_EQ(pieces.size(), body.size());
    EXPECT_TRUE(pieces == body);

    // A burst and then silence, quicker than Qt reports progress: every byte of it is handed over all the same.
    server.hangsUp = false;
    server.answers = {answer(200, body + body).chopped(body.size())};
    pieces.clear();
    const auto burst = http.send(get(server.url()), handlers);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pieces.size() == body.size(); }, PATIENCE_MS)) << pieces.size();
}

TEST_F(NetworkHttpTest, BodyTakenInPiecesIsReadNoFasterThanTheGameTakesItWhileTheGameIsBusy)
{
    // The game draws for 50 ms at a time.
    QTimer drawing;
    QObject::connect(&drawing, &QTimer::timeout, [] { QThread::msleep(50); });
    drawing.start(5);
    for (const auto &[method, chunked] : {std::pair{HttpRequest::Method::Post, false},
                                          {HttpRequest::Method::Get, false},
                                          {HttpRequest::Method::Post, true}}) {
        SCOPED_TRACE(int(method) + 10 * chunked);
        const FloodServer flood(chunked);
        qint64 received = 0;
        qsizetype largest = 0;
        HttpHandlers handlers;
        handlers.piece = [&](const QByteArray &piece) {
            received += piece.size();
            largest = std::max(largest, piece.size());
        };
        const HttpRequest request{method, flood.url(), {}, method == HttpRequest::Method::Post ? "a=1" : "", false};
        const auto transfer = http.send(request, handlers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return received > 32 << 20; }, PATIENCE_MS));
        EXPECT_LE(largest, 1 << 20);
    }
}

TEST_F(NetworkHttpTest, BodyInChunksArrivesWholeWhateverTheirSizesAndExtensions)
{
    QByteArray chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n{\"a\"\r\nA;name=value\r\n:\"01234567\r\n"
        "3\r\n89\"\r\n1\r\n}\r\n0\r\nTrailer: x\r\n\r\n";
    const QByteArray cut = chunked.left(chunked.indexOf("1\r\n}"));
    server.answers = {chunked, cut, chunked.replace("A;", "Z;")};
    EXPECT_EQ(outcomeOf(post()), R"(200 {"a":"0123456789"})");
    EXPECT_EQ(outcomeOf(post()), "200 failed") << "cut before its last chunk";
    EXPECT_EQ(outcomeOf(post()), "200 failed") << "a chunk longer than its size";
}

// A school's token goes back in a header of every request, and servers commonly take 8 KiB for a request's line and
// all its headers together.
TEST_F(NetworkHttpTest, RequestsCarryingTheLongestTokenFitInEightKibibytesOfHeaders)
{
    SystemClock clock;
    const QByteArray token(Wire::Longest::TOKEN, 't');
    server.answers = {answer(200, R"({"resp_code":"OK","token":")" + token + "\"}"),
                      answer(200, R"({"resp_code":"OK"})"), answer(200, R"({"resp_code":"OK"})")};
    RESTfulService client({server.apiUrl(), "Test1Key", "android(arm)", "1.0.0", "TestWindowX64"});
    int answered = 0;
    for (const RestCommand command : {RestCommand::Login, RestCommand::LevelDetailGet, RestCommand::UpdateWeekTaskPost})
        client.addQueue({command, {"amy001", "apple123"}, "[]", [&](RestStatus, const ServerAnswer &) { ++answered; }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 3; }, PATIENCE_MS));

    ASSERT_EQ(server.requests.size(), 3U);
    for (const std::string &request : {server.requests[1], server.requests[2]}) {
        EXPECT_THAT(request, HasSubstr("\r\nAuthorization: Bearer " + token.toStdString() + "\r\n"));
        EXPECT_LE(request.find("\r\n\r\n") + 4, 8192U) << request.substr(0, 40);
    }
}

// A download closes its transfer from inside the handler that hears of the failure, and so does the game on a stall or
// a body too large; none of it is Qt's business to warn about.
TEST_F(NetworkHttpTest, TransferCutAnyWayFailsAndLogsNothing)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { logged << m; });
    const QByteArray body(300'000, 'x');
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000\r\n" + body.left(30'000);
    const QByteArray cuts[] = {answer(200, body).chopped(1000), answer(500, body).chopped(1000), chunked, "HTTP/1.1 2",
                               headOf(LONGEST_HEAD + 2) + "ok"};
    // Without a length, the body ends where the server closes; a reset is no end.
    const QByteArray unbounded = "HTTP/1.1 200 OK\r\n\r\n" + body;
    for (const bool resets : {false, true}) {
        for (const QByteArray &cut : resets ? QByteArrayList(std::begin(cuts), std::end(cuts)) << unbounded
                                            : QByteArrayList(std::begin(cuts), std::end(cuts))) {
            SCOPED_TRACE(cut.left(12).toStdString() + (resets ? " reset" : " closed"));
            server.hangsUp = !resets;
            server.answers = {cut};
            std::unique_ptr<HttpTransfer> transfer;
            QString outcome;
            HttpHandlers handlers;
            handlers.piece = [&](const QByteArray &) {};
            handlers.finished = [&](const QByteArray &) { outcome = "finished"; };
            handlers.failed = [&] {
                outcome = "failed";
                transfer.reset();
            };
            transfer = http.send(get(server.url()), handlers);
            if (resets) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() == 1; }, PATIENCE_MS));
                QTest::qWait(20);
                // Dropped at once, so that the client meets a reset, not an end.
                for (QTcpSocket *socket : server.findChildren<QTcpSocket *>()) {
                    const linger now{1, 0};
                    setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
                    socket->abort();
                }
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return !outcome.isEmpty(); }, PATIENCE_MS));
            EXPECT_EQ(outcome, "failed");
            server.requests.clear();
        }
    }
    QTest::qWait(100);
    qInstallMessageHandler(before);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(NetworkHttpTest, GoesThroughTheProxyThatTheEnvironmentNames)
{
    RawServer proxy;
    const QByteArray proxyUrl = "http://pupil:s%40cret@127.0.0.1:" + QByteArray::number(proxy.serverPort());
    const QUrl school("http://school.invalid:8086/api/Task");
    const std::string asked = "Proxy-Authorization: Basic " + QByteArray("pupil:s@cret").toBase64().toStdString();

    for (const char *variable : {"http_proxy", "all_proxy"}) {
        const ProxyEnvironment environment({{variable, proxyUrl}});
        proxy.answers = {answer(200, "fine")};
        EXPECT_EQ(outcomeOf({HttpRequest::Method::Post, school, {{"charset", "utf-8"}}, "a=1", false}), "200 fine");
        ASSERT_EQ(proxy.requests.size(), 1U) << variable;
        EXPECT_THAT(proxy.requests[0], AllOf(StartsWith("POST http://school.invalid:8086/api/Task HTTP/1.1\r\n"),
                                             HasSubstr("\r\n" + asked + "\r\n"), EndsWith("\r\n\r\na=1")));
        EXPECT_THAT(headerNamesOf(proxy.requests[0]), UnorderedElementsAre("Host", "Proxy-Authorization", "Accept",
                                                                           "charset", "Content-Length", "Connection"));
        proxy.requests.clear();
    }
    {
        const ProxyEnvironment environment({{"https_proxy", proxyUrl}});
        proxy.answers = {"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n"};
        EXPECT_EQ(outcomeOf(get(QUrl("https://school.invalid/pack.zip"))), "failed");
        EXPECT_THAT(proxy.requests,
                    ElementsAre(AllOf(StartsWith("CONNECT school.invalid:443 HTTP/1.1\r\n"), HasSubstr(asked))));
        proxy.requests.clear();
    }
    {
        const ProxyEnvironment environment({{"http_proxy", proxyUrl}, {"no_proxy", "example.com,127.0.0.1"}});
        server.answers = {answer(200, "direct")};
        EXPECT_EQ(outcomeOf(get(server.url())), "200 direct");
        EXPECT_THAT(server.requests, ElementsAre(StartsWith("GET /api/Task HTTP/1.1\r\n")));
        EXPECT_THAT(proxy.requests, IsEmpty());
    }
}

TEST_F(NetworkHttpTest, FailsForWhatIsNotAWebServer)
{
    const QUrl file = QUrl::fromLocalFile(QCoreApplication::applicationFilePath());
    server.answers = {answer(302, "", "Location: " + file.toEncoded() + "\r\n")};
    const QUrl url = server.url();

    for (const QUrl &bad : {url, file, QUrl("data:,text"), QUrl(), QUrl("http://")})
        EXPECT_EQ(outcomeOf(get(bad)), "failed") << bad.toString();
    server.close();
    EXPECT_EQ(outcomeOf(get(url)), "failed");
}

TEST_F(NetworkHttpTest, TransferDestroyedByItsOwnHandlerClosesAndReportsNothingMore)
{
    server.hangsUp = false;
    server.answers = {answer(200, "stalled body").chopped(3)};
    std::unique_ptr<HttpTransfer> transfer;
    const auto unwanted = [](auto...) { ADD_FAILURE() << "reported after its end"; };
    transfer = http.send(post(), {[&](int) { transfer.reset(); }, unwanted, unwanted, unwanted});

    EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedConnections == 1; }, PATIENCE_MS));
    EXPECT_EQ(transfer, nullptr);
}

TEST_F(NetworkHttpTest, SilentServerIsAskedThreeTimesThenTheClientTimesOut)
{
    SystemClock clock;
    server.hangsUp = false;
    RESTfulService client({server.apiUrl(), "Test1Key", "android", "1.0.0", "TestWindowX64"});
    std::optional<RestStatus> outcome;
    QElapsedTimer sinceQueued;
    sinceQueued.start();

    client.addQueue({RestCommand::Login, {"amy001", "apple123"}, {}, [&](RestStatus status, const ServerAnswer &) {
                         outcome = status;
                     }});
    constexpr int CLIENT_PATIENCE_MS = 30'000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, CLIENT_PATIENCE_MS));

    EXPECT_EQ(outcome, RestStatus::Timeout);
    EXPECT_NEAR(sinceQueued.elapsed(), 21'000, 1'000) << "1 s pacing, then three waits of 6 s with 1 s between";
    std::vector<std::pair<QString, QString>> attempts;
    for (const std::string &request : server.requests) {
        const QUrlQuery form(QString::fromStdString(request.substr(request.find("\r\n\r\n") + 4)));
        attempts.emplace_back(form.queryItemValue("t"), form.queryItemValue("trycount"));
    }
    ASSERT_EQ(attempts.size(), 3U);
    EXPECT_FALSE(attempts[0].first.isEmpty());
    EXPECT_THAT(attempts,
                ElementsAre(Pair(attempts[0].first, "0"), Pair(attempts[0].first, "1"), Pair(attempts[0].first, "2")));
}

} // namespace

namespace {

/// Answers every request over TLS, with a certificate of its own making for a name, and records what it was asked.
class TlsServer : public QTcpServer {
public:
    explicit TlsServer(const QString &name)
    {
        const QString key = folder.filePath("key.pem"), certificate = folder.filePath("certificate.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-keyout", key, "-out",
                                  certificate, "-subj", "/CN=" + name, "-addext",
                                  "subjectAltName=DNS:" + name + (name == "localhost" ? ",IP:127.0.0.1" : "")});
        if (!openssl.waitForFinished() || openssl.exitCode() != 0)
            throw std::runtime_error("openssl made no certificate: " + openssl.readAllStandardError().toStdString());
        _certificate = QSslCertificate::fromPath(certificate).value(0);
        QFile keyFile(key);
        keyFile.open(QIODevice::ReadOnly);
        _key = QSslKey(&keyFile, QSsl::Rsa);
        listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QString("https://127.0.0.1:%1/pack.zip").arg(serverPort()); }
    const QSslCertificate &certificate() const { return _certificate; }

    std::vector<std::string> requests;

private:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(handle);
        socket->setLocalCertificate(_certificate);
        socket->setPrivateKey(_key);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] {
            const QByteArray bytes = socket->readAll();
            requests.push_back(bytes.toStdString());
            socket->write(answer(200, "secret"));
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }

    QTemporaryDir folder;
    QSslCertificate _certificate;
    QSslKey _key;
};

} // namespace

// A school over TLS is heard only where its certificate is one that the device trusts, for the school's own name; no
// request goes to one that is not.
TEST_F(NetworkHttpTest, SecureSchoolIsHeardOnlyWithACertificateForItsName)
{
    TlsServer school("localhost"), impostor("elsewhere.example");

    EXPECT_EQ(outcomeOf(get(school.url())), "failed") << "a certificate that no one vouches for";
    EXPECT_TRUE(school.requests.empty());

    http.trustAlso(impostor.certificate().toPem());
    EXPECT_EQ(outcomeOf(get(impostor.url())), "failed") << "a certificate for another name";
    EXPECT_TRUE(impostor.requests.empty());

    http.trustAlso(school.certificate().toPem());
    EXPECT_EQ(outcomeOf(get(school.url())), "200 secret");
    EXPECT_THAT(school.requests, ElementsAre(StartsWith("GET /pack.zip HTTP/1.1\r\n")));
}
