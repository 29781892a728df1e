/*
 * Tests the school's rules without a network by handing requests and a time straight to
 * `School::handle`. The fixture adds two pupils and two books and signs Amy in; its helpers then
 * send `bearer` and `now` with each request. Tests change those two members to try other tokens or
 * times, and check results through answers or the school's own getters.
 */
#include "school/rules/School.h"

#include "support/Printers.h"
#include "tools/school/SchoolRequests.h"

using namespace SchoolRequests;

namespace {

// Takes a minute from 0 to 9, since the text already has the tens digit: 3 gives 16:03:00. The
// score is sent as a string. Tests vary the minute to make plays distinct.
QByteArray play(int minute, int score, bool fullStar)
{
    return QString(
               R"({"levelID":"1-1","date":"2025-03-12 16:0%1:00","year":2025,"week":11,"score":"%2","fullstar":%3})")
        .arg(minute)
        .arg(score)
        .arg(fullStar ? "true" : "false")
        .toUtf8();
}

class SchoolRules : public testing::Test {
protected:
    SchoolRules()
    {
        school.addPupil({"amy", PASSWORD, "林小美", "Amy"});
        school.addPupil({"ben", "other"});
        // About 1.14 MiB, for a test that expects the listed size to be rounded up to 1.5.
        school.addBook({1, "tables", QByteArray(1'200'000, 'm')});
        school.addBook({2, "tables", "media"});
        // Must follow `addPupil`, as the password is checked. `bearer` is still empty while this
        // request is sent.
        bearer = "Bearer " + post("Auth", AMY_SIGNS_IN)["token"].toString().toLatin1();
    }

    QJsonValue post(const QString &resource, const QByteArray &body)
    {
        return parse(school.handle({"POST", api.resolved(resource), bearer, body}, now).body);
    }

    QJsonValue read(const QString &type)
    {
        return parse(school.handle({"GET", api.resolved("UsageRecord?t=1&type=" + type), bearer}, now).body);
    }

    QJsonValue task(const QByteArray &type, const QByteArray &data) { return post("Task", form(type, data)); }

    // With the checksum of an earlier answer, an unchanged week gives "NO DATA"; the default "0"
    // fetches the table.
    QJsonValue fetchWeek(int week, const QString &checksum = "0")
    {
        return task("getWeekTable",
                    QString(R"({"year":2025,"week":%1,"checksum":"%2"})").arg(week).arg(checksum).toUtf8());
    }

    static QString code(const QJsonValue &answer) { return answer["resp_code"].toString(); }

    // The final slash matters: with it "Login" resolves to "/api/Login", without it to "/Login".
    const QUrl api{"http://school.test:8086/api/"};
    School school{"陽光分校", SIGNING_KEY};
    // A Wednesday in week 11, which the plays, the claims and the check-in flags rely on.
    QDateTime now{QDate(2025, 3, 12), QTime(16, 0)};
    QByteArray bearer;
};

TEST_F(SchoolRules, LogInListsThePupilsBooksAndTheirPacksAreServed)
{
    // Adding Amy again gives her a book list. The answer keeps its order, so book 2 comes first.
    school.addPupil({"amy", PASSWORD, "林小美", "Amy", QList{2, 1}});
    const QJsonValue answer = post("Login", AMY_SIGNS_IN);
    EXPECT_EQ(answer["info"], parse(R"({"school_name":"陽光分校","stu_cht_name":"林小美","stu_eng_name":"Amy"})"));

    const QJsonValue second = answer["result"][0];
    const QJsonValue first = answer["result"][1];
    EXPECT_EQ(second["level_indx"], 2);
    EXPECT_EQ(first["media_size"], 1.5);
    EXPECT_NE(first["json_crc32"], second["json_crc32"]);
    // Packs are served without a token, and the query is ignored.
    EXPECT_EQ(school.handle({"GET", second["media_url"].toString() + "?4711"}, now).body, "media");
    EXPECT_EQ(school.handle({"GET", api.resolved(QUrl("/packs/Book3-media.zip"))}, now).status, 404);

    // Only the tables change, so only their checksum may; an equal media checksum shows that the
    // media is still the same.
    school.addBook({2, "new tables", "media"});
    const QJsonValue revised = post("Login", AMY_SIGNS_IN)["result"][0];
    EXPECT_NE(revised["json_crc32"], second["json_crc32"]);
    EXPECT_EQ(revised["media_crc32"], second["media_crc32"]);
}

TEST_F(SchoolRules, SignInChecksSignaturePasswordAndStanding)
{
    // Changes a signed field but keeps the old signature.
    EXPECT_EQ(code(post("Login", QByteArray(AMY_SIGNS_IN).replace("D1", "D2"))), "ERROR");
    school.setDisabled("amy");
    EXPECT_EQ(code(post("Login", AMY_SIGNS_IN)), "DISABLE");
    // The token was issued before the pupil was disabled, yet it stops working at once.
    EXPECT_EQ(code(read("LevelOverview")), "DISABLE");
    school.addPupil({"amy", "changed"});
    EXPECT_EQ(post("Auth", AMY_SIGNS_IN), parse(R"({"resp_code":"FAILED"})"));
}

TEST_F(SchoolRules, OnlyALiveTokenOpensTheRecords)
{
    // "NO DATA" shows that the token was accepted and there is just nothing stored yet.
    EXPECT_EQ(code(read("LevelOverview")), "NO DATA");
    // Exactly one token life after sign-in, which already counts as expired.
    now = now.addDuration(School::TOKEN_LIFE);
    const std::pair<QByteArray, QString> cases[]{
        {bearer, "TOKEN EXPIRE"}, {"Bearer ", "NO TOKEN"}, {"", "NO TOKEN"}, {"Bearer guess", "TOKEN ERROR"}};
    for (const auto &[header, expected] : cases) {
        bearer = header;
        EXPECT_EQ(code(post("UsageRecord", form("LevelOverview", R"([{"level_indx":1,"level_data":3}])"))), expected);
    }
    EXPECT_EQ(school.passedLevel("amy", 1), 0);
}

TEST_F(SchoolRules, ProgressNeverFallsAndIsReadBackAsAJsonText)
{
    post("UsageRecord", form("LevelOverview", R"([{"level_indx":1,"level_data":3}])"));
    post("UsageRecord", form("LevelOverview", R"([{"level_indx":1,"level_data":2}])"));
    // Score and rate each keep their best: 900 comes from the first upload and 0.85 from the
    // second.
    post("UsageRecord", form("LevelDetail", R"([{"level_indx":1,"game_indx":2,"score":900,"rate":0.5}])"));
    post("UsageRecord", form("LevelDetail", R"([{"level_indx":1,"game_indx":2,"score":700,"rate":0.85}])"));

    // `resp_data` is a string that holds JSON, so it is parsed a second time.
    const auto rows = [&](const QString &type) { return parse(read(type)["resp_data"].toString().toUtf8()); };
    EXPECT_EQ(rows("LevelOverview"), parse(R"([{"level_indx":1,"level_data":3}])"));
    EXPECT_EQ(rows("LevelDetail"), parse(R"([{"level_indx":1,"game_indx":2,"score":900,"rate":0.85}])"));
    EXPECT_EQ(school.passedLevel("ben", 1), 0);
}

TEST_F(SchoolRules, ResentUploadsCountOnceEvenAcrossARestart)
{
    const QByteArray minute = R"([{"date":"2025-03-12","sec":60}])";
    const QByteArray history = R"([{"level_indx":1,"game_indx":1,"time":9.5,"date":"2025-03-12 16:00:00",
                                    "correct":["W1","PTW"],"wrong":[],"rate":0.01}])";
    for (int attempt : {1, 2}) {
        // The usage time is resent with the same stamp, but the history with a new one, so a
        // repeated history entry must be known by its content.
        post("UsageTime", form("", minute, 1000));
        post("UsageHistory", form("", history, attempt));
        EXPECT_EQ(task("updateWeekTask", '[' + play(0, 500, true) + ']')["resp_data"],
                  parse(R"({"user_level":1,"user_score":500,"user_star":1})"));

        // Wiping and restoring the records between the attempts shows that what identifies a
        // repeat is saved with them.
        const QJsonObject saved = school.saveRecords();
        school.editRecord("amy") = {};
        school.restoreRecords(saved);
    }
    EXPECT_EQ(school.history("amy").size(), 1);
    EXPECT_EQ(school.usageSeconds("amy"), 60);

    // The same minute under a new stamp is a new upload: 60 + 60 = 120.
    post("UsageTime", form("", minute, 2000));
    EXPECT_EQ(school.usageSeconds("amy"), 120);
}

TEST_F(SchoolRules, MalformedPayloadChangesNothing)
{
    // The last payload has a valid first row and a string as index in the second; the level stays
    // at 0 only if the whole upload is refused.
    for (const char *data :
         {"", "[]", "{}", "[1]", R"([{"level_indx":1,"level_data":3},{"level_indx":"1","level_data":3}])"})
        EXPECT_EQ(code(post("UsageRecord", form("LevelOverview", data))), "ERROR") << data;
    EXPECT_EQ(school.passedLevel("amy", 1), 0);

    fetchWeek(11);
    EXPECT_EQ(code(task("login", R"({"status":["1"]})")), "ERROR");
    EXPECT_EQ(school.coins("amy"), 0);
}

TEST_F(SchoolRules, CheckInPaysOnceADayAndANewWeekStartsEmpty)
{
    const QString checksum = fetchWeek(11)["resp_data"]["checksum"].toString();
    EXPECT_EQ(code(fetchWeek(11, checksum)), "NO DATA");

    // The third flag stands for Wednesday, the day of `now`.
    const QByteArray wednesday = R"({"status":["0","0","1","0","0","0","0"]})";
    task("login", wednesday);
    EXPECT_EQ(task("login", wednesday)["resp_data"], parse(R"({"total_zt":5,"session_zt":5})"));
    // The check-in changed the table, so the old checksum no longer matches and the table is sent.
    EXPECT_EQ(fetchWeek(11, checksum)["resp_data"]["user_login"], "0010000");

    // Fetching week 12 makes the next check-in count for that week, although `now` has not moved,
    // so the same flags pay another 5.
    EXPECT_EQ(fetchWeek(12)["resp_data"]["user_login"], "0000000");
    EXPECT_EQ(task("login", wednesday)["resp_data"], parse(R"({"total_zt":10,"session_zt":5})"));
}

TEST_F(SchoolRules, RewardIsPaidOnceAllThreeTargetsAreMet)
{
    // The amount in the claim must be ignored; the reward is 50.
    const QByteArray claim = R"({"year":2025,"week":11,"zt":9999})";
    // 4,000 points but no star, so one target is still open. The play below adds a star and no
    // points, and then the claim succeeds. Claiming twice still leaves 50.
    task("updateWeekTask", '[' + play(0, 1500, false) + ',' + play(1, 1500, false) + ',' + play(2, 1000, false) + ']');
    EXPECT_EQ(code(task("finishWeekTask", claim)), "NO DATA");

    task("updateWeekTask", '[' + play(3, 0, true) + ']');
    task("finishWeekTask", claim);
    EXPECT_EQ(task("finishWeekTask", claim)["resp_data"]["total_zt"], 50);
    EXPECT_EQ(fetchWeek(11)["resp_data"]["user_success"], true);
}

} // namespace
