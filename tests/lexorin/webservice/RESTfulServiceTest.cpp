/*
 * Pins down how requests leave the client and how their ends are reported. Tests queue requests
 * and then move a manual clock; nothing is sent until it advances. FakeNetwork logs each request
 * with its time and form, and answers OK unless a fault is planted for the next send. Statuses
 * handed to the callbacks gather in outcomes, in the order in which requests end. The client keeps
 * one token, which it sends with later data requests.
 */
#include "lexorin/webservice/RESTfulService.h"
#include "support/FakeNetwork.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

using namespace testing;
using enum RestCommand;
using enum RestStatus;

namespace {

class RESTfulServiceTest : public Test {
protected:
    void queue(RestCommand command, bool atFront = false)
    {
        // The password has characters that mean something in a form, so a missing escape shows: a
        // bare + would be read as a space.
        client.addQueue({command,
                         {"amy001", "a+b &c=密"},
                         R"(["1+1"])",
                         [this](RestStatus status, const ServerAnswer &) { outcomes.push_back(status); }},
                        atFront);
    }

    std::vector<Millis> sendTimes() const
    {
        std::vector<Millis> times;
        for (const SentRequest &request : network.requests())
            times.push_back(request.time);
        return times;
    }

    // The list is empty when the header is absent, which differs from a header with an empty
    // token, "Bearer ".
    QByteArrayList lastBearer() const { return network.requests().last().headerValues("Authorization"); }

    ManualClock clock;
    FakeNetwork network{[](const SentRequest &) { return Reply::json({{"resp_code", "OK"}}); }};
    RESTfulService client{{"http://school.test/api/", "Test1Key", "android(arm)", "1.0.0", "TestWindowX64"}};
    std::vector<RestStatus> outcomes;
};

TEST_F(RESTfulServiceTest, EachCommandIsExactOnTheWire)
{
    const QString signIn = "account=amy001&pwd=a%2Bb%20%26c%3D%E5%AF%86&os=android%28arm%29&ver=1.0.0"
                           "&deviceid=TestWindowX64&sign=7f02f984fe2bfb1bb9a1436f024f4420";
    const QString data = "data=%5B%221%2B1%22%5D";
    const std::pair<RestCommand, QString> cases[] = {
        {Login, "POST Login " + signIn},
        {Auth, "POST Auth " + signIn},
        {LevelOverviewPost, "POST UsageRecord type=LevelOverview&" + data},
        {LevelOverviewGet, "GET UsageRecord?type=LevelOverview"},
        {LevelDetailPost, "POST UsageRecord type=LevelDetail&" + data},
        {LevelDetailGet, "GET UsageRecord?type=LevelDetail"},
        {UsageTime, "POST UsageTime " + data},
        {UsageHistory, "POST UsageHistory " + data},
        {WeekTableGet, "POST Task type=getWeekTable&" + data},
        {DailyLoginPost, "POST Task type=login&" + data},
        {UpdateWeekTaskPost, "POST Task type=updateWeekTask&" + data},
        {FinishWeeklyPost, "POST Task type=finishWeekTask&" + data},
    };
    for (const auto &[command, expected] : cases) {
        SCOPED_TRACE(expected);
        queue(command);
        clock.advance(1s);

        const SentRequest sent = network.requests().last();
        const bool posted = sent.method == HttpRequest::Method::Post;
        const QString target = sent.url.toEncoded().replace("http://school.test/api/", "");
        // For a GET the body is appended without a separator, so even a stray body makes the
        // comparison fail.
        EXPECT_EQ(posted ? "POST " + target + ' ' + sent.body : "GET " + target + sent.body,
                  expected + "&t=" + QString::number(clock.now().toMSecsSinceEpoch()) + "&trycount=0");
        EXPECT_THAT(sent.headerValues("charset"), ElementsAre("utf-8"));
        EXPECT_EQ(sent.headerValues("Content-Type").join(), posted ? "application/x-www-form-urlencoded" : "");
        // The two sign-ins send no Authorization header; the others send one even while there is
        // no token.
        EXPECT_EQ(lastBearer(), command == Login || command == Auth ? QByteArrayList() : QByteArrayList{"Bearer "});
        EXPECT_FALSE(sent.followRedirects);
    }
}

TEST_F(RESTfulServiceTest, SendsOneAtATimeASecondAfterTheLastEnd)
{
    network.setLink({.latency = 1500ms});
    queue(UsageTime);
    queue(UsageHistory);
    clock.advance(2s);
    // At 2 s the first request is still under way. Auth goes ahead of what is queued but does not
    // interrupt it. With answers after 1.5 s, the sends fall at 1, then 2.5 + 1, then 5 + 1 s.
    queue(Auth, true);
    clock.advance(1min);

    EXPECT_THAT(network.commands(), ElementsAre("UsageTime", "Auth", "UsageHistory"));
    EXPECT_THAT(sendTimes(), ElementsAre(1s, 3500ms, 6s));
}

TEST_F(RESTfulServiceTest, SilenceIsTriedThreeTimesUnderOneStamp)
{
    // An attempt is given up after 6 s and repeated 1 s later, so sends fall at 1, 8 and 15 s and
    // the end at 21 s. An answer after 6.5 s comes too late for its own attempt and before the
    // next.
    network.failNext(Fault::late(6500ms), 3);
    queue(UsageTime);
    clock.advanceUntil([&] { return !outcomes.empty(); });

    EXPECT_EQ(clock.elapsed(), 21s);
    EXPECT_THAT(sendTimes(), ElementsAre(1s, 8s, 15s));
    for (int attempt = 0; const SentRequest &sent : network.requests()) {
        EXPECT_EQ(sent.form["t"], network.requests().first().form["t"]);
        EXPECT_EQ(sent.form["trycount"], QString::number(attempt++));
    }
    clock.advance(1min);
    EXPECT_THAT(outcomes, ElementsAre(Timeout));
}

TEST_F(RESTfulServiceTest, StatusAndBodyDecideTheOutcomeWithoutAResend)
{
    const QByteArray ok = R"({"resp_code":"OK"})";
    // Some error statuses still count when the body is readable JSON, as 401, 404 and 500 show,
    // while 302 and 403 fail with the same body. A bare number passes as an answer, null does not.
    const std::pair<Fault, RestStatus> cases[] = {
        {Fault::body(ok, 401), Complete},
        {Fault::body(ok, 404), Complete},
        {Fault::body(ok, 500), Complete},
        {Fault::body("42"), Complete},
        {Fault::body("\xEF\xBB\xBF" + ok + "\r\n"), Complete},
        {Fault::code("token expire"), Complete},
        {Fault::body(ok, 302), StatusError},
        {Fault::body(ok, 403), StatusError},
        {Fault::htmlPage(500), StatusError},
        {Fault::body(""), StatusError},
        {Fault::body("null"), StatusError},
        {Fault::body(ok + ',' + ok), StatusError},
        {Fault::body(QByteArray(100'000, '[')), StatusError},
        {Fault::refusal(), StatusError},
        {Fault::cutBody(), StatusError},
        {Fault::stalledBody(), Timeout},
    };
    std::vector<RestStatus> expected;
    for (const auto &[fault, outcome] : cases) {
        network.failNext(fault);
        queue(UsageTime);
        expected.push_back(outcome);
    }
    clock.advance(1min);

    EXPECT_EQ(outcomes, expected);
    // One request per case: even the stalled body, which ends in Timeout like silence, is not sent
    // again.
    EXPECT_EQ(network.requests().size(), std::ssize(cases));
    EXPECT_EQ(network.openTransfers(), 0);
}

TEST_F(RESTfulServiceTest, AnAnswerPastTheBoundEndsTheAttemptAtOnceWithoutReadingFurther)
{
    const QByteArray ok = R"({"resp_code":"OK"})";
    // Padding with blanks keeps the JSON valid while bringing it to exactly the largest size
    // allowed.
    const QByteArray largest = ok + QByteArray(RESTfulService::LARGEST_ANSWER - ok.size(), ' ');
    // An announced length one byte too large ends the attempt with the first piece, after 10 ms.
    // Without an announcement the bytes have to be counted: at double the size, 50 of the 100
    // pieces reach the bound, which makes 500 ms.
    const struct {
        QByteArray body;
        bool announcesLength;
        RestStatus outcome;
        /// After the send: the answer comes in 100 pieces, 10 ms apart.
        Millis heardAfter;
    } cases[] = {
        {largest, true, Complete, 1000ms},
        {largest, false, Complete, 1000ms},
        {largest + ' ', true, StatusError, 10ms},
        {largest + largest, false, StatusError, 500ms},
    };
    for (const RestCommand command : {Login, LevelOverviewGet, WeekTableGet}) {
        for (int index = 0; const auto &expected : cases) {
            SCOPED_TRACE(QString("command %1, case %2").arg(int(command)).arg(index++).toStdString());
            network.setLink({.pieces = 100, .pieceTime = 10ms, .announcesLength = expected.announcesLength});
            network.failNext(Fault::body(expected.body));
            std::optional<Millis> heard;
            client.addQueue({command, {"amy001", "apple123"}, "{}", [&](RestStatus status, const ServerAnswer &) {
                                 outcomes.push_back(status);
                                 heard = clock.elapsed() - network.requests().last().time;
                             }});
            outcomes.clear();
            clock.advance(1min);
            EXPECT_THAT(outcomes, ElementsAre(expected.outcome));
            EXPECT_EQ(heard, expected.heardAfter);
            EXPECT_EQ(network.openTransfers(), 0);
        }
    }
}

TEST_F(RESTfulServiceTest, OnlyAnAcceptedSignInGivesTheToken)
{
    // Of the three tokens only the first counts: the second comes with an answer to a data
    // request, the third with a refused Auth. clear() must leave the token in place.
    network.failNext(Fault::code("OK", {{"token", "first"}}));
    network.failNext(Fault::code("OK", {{"token", "from data"}}));
    network.failNext(Fault::code("ERROR", {{"token", "refused"}}));
    for (const RestCommand command : {Login, UsageTime, Auth})
        queue(command);
    clock.advance(1min);
    client.clear();
    queue(UsageTime);
    clock.advance(1min);

    EXPECT_THAT(lastBearer(), ElementsAre("Bearer first"));
}

TEST_F(RESTfulServiceTest, RefusedTokenSendsTheRequestToTheBackAndHaltsTheQueue)
{
    for (const QString code : {"TOKEN EXPIRE", "NO TOKEN", "TOKEN ERROR"}) {
        network.clearLog();
        outcomes.clear();
        network.failNext(Fault::code(code));
        queue(UsageTime);
        // UsageHistory stays queued through the minute: after the refusal nothing is sent until a
        // new request comes in.
        queue(UsageHistory);
        clock.advance(1min);
        EXPECT_THAT(outcomes, ElementsAre(NoToken));

        network.failNext(Fault::code("OK", {{"token", code}}));
        queue(Auth, true);
        clock.advance(1min);
        EXPECT_THAT(network.commands(), ElementsAre("UsageTime", "Auth", "UsageHistory", "UsageTime"));
        EXPECT_THAT(lastBearer(), ElementsAre("Bearer " + code.toUtf8()));
        // A request sent again after a renewal gets a new stamp, unlike a resend after silence.
        EXPECT_NE(network.requests().last().form["t"], network.requests().first().form["t"]);
    }
}

TEST_F(RESTfulServiceTest, FailedHaltsTheQueueUntilTheNextRequest)
{
    network.failNext(Fault::code("FAILED"));
    queue(Login);
    queue(UsageTime);
    clock.advance(1min);
    EXPECT_THAT(network.commands(), ElementsAre("Login"));

    // A new request sets the halted queue going again, and the one that waited goes first.
    queue(UsageHistory);
    clock.advance(1min);
    EXPECT_THAT(network.commands(), ElementsAre("Login", "UsageTime", "UsageHistory"));
}

TEST_F(RESTfulServiceTest, ClearAbandonsEverythingWithoutCallingBack)
{
    // While queued, in flight, and waiting for the resend.
    for (const Millis moment : {500ms, 3000ms, 7500ms}) {
        network.heal();
        network.failNext(Fault::late(8s));
        queue(UsageTime);
        queue(UsageHistory);
        clock.advance(moment);
        client.clear();
        network.clearLog();
        clock.advance(1min);

        EXPECT_THAT(network.commands(), IsEmpty());
        EXPECT_THAT(outcomes, IsEmpty());
    }
}

} // namespace
