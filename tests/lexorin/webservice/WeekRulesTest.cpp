/*
 * Checks the rules that turn the school's answers into a `WeekTable` and the table back into
 * payloads. The tests build their tables through `fetched`, which stamps a fixed date before it
 * stores the answer, since the payloads and the check-in depend on that date. Each test then feeds
 * small JSON texts and compares a status string, a payload or a flag. Results waiting for upload
 * travel in a `WaitUpload`, which `prepareResults` and `storeResults` change along with the table.
 */
#include "lexorin/webservice/WeekRules.h"

#include "Json.h"
#include "support/Printers.h"

using namespace WeekRules;

namespace {

// The last day of ISO week 11 of 2025. Payloads therefore carry year 2025 and week 11, and today's
// check-in mark is the seventh, at index 6.
const QDate SUNDAY(2025, 3, 16);

WeekTable fetched(const QString &data)
{
    WeekTable table;
    stampDate(table, SUNDAY);
    storeFetched(table, json(data).toObject());
    return table;
}

// Items differ only in year and week, so comparing lists of them shows which weeks were kept.
EvaluationSuccessItem playedIn(int year, int week)
{
    return {"1-2", "2025-03-12 16:00:00", year, week, "900", true};
}

TEST(WeekRules, TaskIsMetOnlyByAKnownProgressThatReachesAKnownTarget)
{
    // The digits stand for level, score and star. In the first row 3 of 3 gives 1, 899 of 900
    // gives 0, and 0 stars of 0 gives 1. Texts compare as numbers: '9' misses a target of '10'. A
    // value of 32 digits still counts, one of 33 does not.
    const std::pair<QString, QString> cases[] = {
        {"{'max_level':3,'user_level':3,'max_score':900,'user_score':899,'max_star':0,'user_star':0}", "101"},
        {"{'max_level':'10','user_level':'9','max_score':'9','user_score':'10','user_star':5}", "010"},
        {"{'max_level':0,'user_level':null,'max_score':[],'user_score':{},'max_star':'x','user_star':'inf'}", "000"},
        {"{'max_level':'1','user_level':'" + QString(32, '9') + "','max_star':'1','user_star':'" + QString(33, '9') +
             "'}",
         "100"},
        {"{}", "000"},
    };
    for (const auto &[data, status] : cases)
        EXPECT_EQ(taskStatus(fetched(data)), status) << data;
}

TEST(WeekRules, ChecksumGoesBackAsItCameUnlessItIsTooLongForATag)
{
    // An array of 42 numbers of two digits, and its commas and brackets, has a JSON text of 128 characters.
    const QString longestArray = '[' + QStringList(42, "10").join(',') + ']';
    // The value keeps its JSON type, so '0123' must not lose its zero by becoming a number.
    // 4023233417 is beyond a signed 32-bit integer. An absent checksum and one that is too long
    // both become the text '0', while an explicit null stays null.
    const std::pair<QString, QString> cases[] = {
        {"{'checksum':4023233417}", "4023233417"},
        {"{'checksum':'0123'}", "'0123'"},
        {"{}", "'0'"},
        {"{'checksum':null}", "null"},
        {"{'checksum':'" + QString(128, 'c') + "'}", "'" + QString(128, 'c') + "'"},
        {"{'checksum':'" + QString(129, 'c') + "'}", "'0'"},
        {"{'checksum':true}", "true"},
        {"{'checksum':false}", "false"},
        {"{'checksum':['0123',5]}", "['0123',5]"},
        {"{'checksum':{'week':'0123','v':[1]}}", "{'week':'0123','v':[1]}"},
        {"{'checksum':" + longestArray + '}', longestArray},
        {"{'checksum':" + longestArray.chopped(1) + ",1]}", "'0'"}};
    for (const auto &[data, checksum] : cases)
        EXPECT_EQ(QJsonValue(fetchPayload(fetched(data))), json("{'year':2025,'week':11,'checksum':" + checksum + '}'));
}

TEST(WeekRules, CheckInIsDueOnlyForAZeroAtToday)
{
    // In turn: today is already marked, the marks end before today, there are none, they are not a
    // text, and 65 characters are one too many.
    for (const QString &marks : QStringList{"'0000001'", "'000'", "null", "['0']", "'" + QString(65, '0') + "'"})
        EXPECT_FALSE(isCheckInDue(fetched("{'user_login':" + marks + '}'))) << marks;

    // Every mark goes back as it came, today's set, however many the school sent within the field's size.
    const std::pair<QString, QString> cases[] = {
        {"'1010000'", "['1','0','1','0','0','0','1']"},
        {"'00000000'", "['0','0','0','0','0','0','1','0']"},
        {"'0000000x'", "['0','0','0','0','0','0','1','x']"},
        {"'" + QString(64, '0') + "'", "['0','0','0','0','0','0','1'" + QString(",'0'").repeated(57) + "]"},
    };
    for (const auto &[marks, status] : cases) {
        const WeekTable table = fetched("{'user_login':" + marks + '}');
        EXPECT_TRUE(isCheckInDue(table)) << marks;
        EXPECT_EQ(QJsonValue(checkInPayload(table)), json("{'status':" + status + '}')) << marks;
    }
}

TEST(WeekRules, DailyPopUpIsDueOnlyWhenTheCheckInRaisesTheCoins)
{
    struct Case {
        QString answer;
        bool due;
        double total;
    };
    // An equal or lower total is stored without a pop-up, and an answer without a total leaves the
    // 20 coins as they were.
    for (const auto &[answer, due, total] : {Case{"{'total_zt':25}", true, 25}, Case{"{'total_zt':20}", false, 20},
                                             Case{"{'total_zt':3}", false, 3}, Case{"{}", false, 20}}) {
        WeekTable table = fetched("{'total_zt':20}");
        storeCheckIn(table, json(answer).toObject());
        EXPECT_EQ(table.dailyNeedShow, due) << answer;
        EXPECT_EQ(table.total_zt, total) << answer;
    }
}

TEST(WeekRules, ResultsOfTheWeekAreSentAndOnlyLaterWeeksStay)
{
    WeekTable table = fetched("{'max_level':1,'user_level':0}");
    WaitUpload pending;
    // 2024's week 52 is dropped although 52 is more than 11: the year counts before the week. Both
    // lists are sifted, so one item of each survives.
    pending.EvaluationSuccess = {playedIn(2024, 52), playedIn(2025, 12)};
    pending.tempEvaluationSuccess = {playedIn(2025, 11), playedIn(2026, 1)};

    prepareResults(table, pending);
    EXPECT_EQ(QJsonValue(resultsPayload(table, pending)),
              json("[{'levelID':'1-2','date':'2025-03-12 16:00:00','year':2025,'week':11,'score':'900',"
                   "'fullstar':true}]"));

    // The answer brings the level to 1 of 1, so the status goes from 000 to 100, and that change
    // raises the weekly flag.
    const auto [before, after] = storeResults(table, pending, {{"user_level", 1}});
    EXPECT_EQ(before + '>' + after, "000>100");
    EXPECT_TRUE(table.weeklyNeedShow);
    EXPECT_EQ(pending.EvaluationSuccess + pending.tempEvaluationSuccess,
              QList({playedIn(2025, 12), playedIn(2026, 1)}));

    // A second round with the same level, now as a text, must clear the flag raised by the first.
    prepareResults(table, pending);
    storeResults(table, pending, {{"user_level", "1"}});
    EXPECT_FALSE(table.weeklyNeedShow) << "the progress has not changed";
}

} // namespace
