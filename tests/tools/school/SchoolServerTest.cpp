/*
 * Runs the server as a separate process on a temporary folder and talks to it over HTTP. The
 * fixture writes the settings, `start` launches the program and learns its address, and `logIn`
 * keeps the token that `send` puts on later requests. So a test calls `start` first and `logIn`
 * before it touches progress. The folder outlives `kill`, which lets a test start the program
 * again on what the earlier run left behind.
 */
#include "support/Printers.h"
#include "tools/school/SchoolRequests.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

using namespace SchoolRequests;

namespace {

/// The real program with the sample books, over real HTTP.
class SchoolProgram : public testing::Test {
protected:
    struct Answer {
        int status;
        qint64 length;
        QByteArray body;
    };

    SchoolProgram()
    {
        // Being local, the settings object writes its file when the constructor ends, before any
        // `start` can read it.
        QSettings settings(folder.filePath("school.ini"), QSettings::IniFormat);
        settings.setValue("signingKey", SIGNING_KEY);
        settings.setValue("amy/password", PASSWORD);
        network.setProxy(QNetworkProxy::NoProxy);
    }

    ~SchoolProgram() override { kill(); }

    bool start()
    {
        // Port 0 leaves the choice of a free port to the system, so the address has to come from
        // the first line that the program prints. If it exits without printing, the wait fails and
        // `start` returns false.
        server.start(LEXORIN_BIN_DIR "/school-server", {"--settings", folder.filePath("school.ini"), "--port", "0"});
        if (!server.waitForReadyRead()) return false;
        api = QUrl::fromEncoded(server.readLine().trimmed());
        return true;
    }

    void kill()
    {
        // Gives the program no chance to save on the way out. Waiting for its end allows `server`
        // to be started again.
        server.kill();
        server.waitForFinished();
    }

    Answer send(const QByteArray &method, const QString &address, const QByteArray &body = {})
    {
        QNetworkRequest request(api.resolved(address));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setRawHeader("Authorization", "Bearer " + token);
        const std::unique_ptr<QNetworkReply> reply(method == "HEAD" ? network.head(request)
                                                                    : network.sendCustomRequest(request, method, body));
        // The reply arrives only while an event loop runs, so `finished` cannot be missed between
        // sending and connecting.
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), reply->readAll()};
    }

    QJsonValue logIn()
    {
        const QJsonValue answer = parse(send("POST", "Login", AMY_SIGNS_IN).body);
        token = answer["token"].toString().toLatin1();
        return answer;
    }

    Answer uploadProgress() { return send("POST", "UsageRecord", form("LevelOverview", progress)); }
    QJsonValue readProgress() { return parse(send("GET", "UsageRecord?type=LevelOverview&t=1&trycount=0").body); }

    const QByteArray progress = R"([{"level_data":3,"level_indx":1}])";
    QTemporaryDir folder;
    QProcess server;
    QNetworkAccessManager network;
    QUrl api;
    QByteArray token;
};

TEST_F(SchoolProgram, ServesBothSampleBooksToProbeAndDownload)
{
    ASSERT_TRUE(start());
    const QJsonValue books = logIn()["result"];
    for (int book : {0, 1}) {
        for (const char *pack : {"json_url", "media_url"}) {
            const QString url = books[book][pack].toString();
            const Answer probe = send("HEAD", url);
            // The query must not keep the server from finding the pack.
            const Answer download = send("GET", url + "?1234567");
            EXPECT_EQ(probe.status, 200) << book << pack;
            EXPECT_EQ(probe.length, download.body.size());
            EXPECT_TRUE(download.body.startsWith("PK"));
        }
    }
}

TEST_F(SchoolProgram, KeepsWhatItConfirmedWhenKilled)
{
    ASSERT_TRUE(start());
    logIn();
    EXPECT_EQ(parse(uploadProgress().body)["resp_code"], "OK");
    kill();

    ASSERT_TRUE(start());
    // The token of the first run is still being sent and must be refused; only a new login reaches
    // the record, which the killed program must already have stored when it confirmed it.
    EXPECT_EQ(readProgress()["resp_code"], "TOKEN ERROR");
    logIn();
    EXPECT_EQ(readProgress()["resp_data"].toString().toUtf8(), progress);
}

TEST_F(SchoolProgram, ConfirmsNothingThatItCannotKeep)
{
    ASSERT_TRUE(start());
    logIn();
    // With its folder gone the program cannot write records. The second upload shows that the
    // refused progress is not confirmed later from memory.
    folder.remove();
    EXPECT_EQ(uploadProgress().status, 503);
    EXPECT_EQ(uploadProgress().status, 503);
}

TEST_F(SchoolProgram, WillNotStartOverDamagedRecords)
{
    QFile records(folder.filePath("records.json"));
    ASSERT_TRUE(records.open(QIODevice::WriteOnly));
    // Cut off in the middle, so it is not valid JSON.
    records.write(R"({"amy":)");
    records.close();

    EXPECT_FALSE(start());
    EXPECT_THAT(server.readAllStandardError().toStdString(), testing::HasSubstr("damaged"));
}

} // namespace
