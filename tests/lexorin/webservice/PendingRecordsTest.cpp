/*
 * Follows play reports from folding to sending. foldReports() empties the list of fresh reports
 * into the tables that are sent, rowsToSend() turns each table into rows, and removeSent() takes
 * away what an accepted upload has covered. A copy of the pending records made before the send
 * tells that part from what was added meanwhile.
 */
#include "lexorin/webservice/PendingRecords.h"

#include "Json.h"
#include "support/Printers.h"

using enum RestCommand;

namespace {

constexpr RestCommand UPLOADS[] = {UsageTime, LevelOverviewPost, LevelDetailPost, UsageHistory};

LevelReport play(int level, int rate, double score, int levelPass, bool isBest = true)
{
    return {3, level, "2025-03-12 16:00:00", {"V1", "PTW"}, {"V2", "STW"}, rate, 45.25, score, levelPass, isBest};
}

QJsonValue rows(const WaitUpload &pending, RestCommand upload)
{
    return rowsToSend(pending, upload);
}

TEST(PendingRecords, OnePlayBecomesARowOfEachKind)
{
    // Usage time is kept in units of five seconds, so 7 is sent as 35. The score loses its
    // fraction, 1234.9 becoming 1234.
    WaitUpload pending;
    pending.usageTime = {{"2025-03-12", 7}};
    pending.tempUsageHistory = {play(12, 85, 1234.9, 12)};
    foldReports(pending);

    EXPECT_TRUE(pending.tempUsageHistory.isEmpty());
    EXPECT_EQ(rows(pending, UsageTime), json("[{'date':'2025-03-12','sec':35}]"));
    EXPECT_EQ(rows(pending, LevelOverviewPost), json("[{'level_indx':3,'level_data':12}]"));
    EXPECT_EQ(rows(pending, LevelDetailPost), json("[{'level_indx':3,'game_indx':12,'score':1234,'rate':0.85}]"));
    EXPECT_EQ(rows(pending, UsageHistory), json("[{'level_indx':3,'game_indx':12,'time':45.25,'rate':0.0085,"
                                                "'date':'2025-03-12 16:00:00',"
                                                "'correct':['V1','PTW'],'wrong':['V2','STW']}]"));
}

TEST(PendingRecords, FoldKeepsTheBestOfEachFigureAndEveryPlay)
{
    // Best score and best rate come from different plays: 900 from the second and 90, sent as 0.9,
    // from the first. The stored level 7 is not lowered to 5. The last play is not marked as best,
    // so it enters the history alone.
    WaitUpload pending;
    pending.LevelOverview = {{3, 7}};
    pending.tempUsageHistory = {play(5, 90, 100, 5), play(5, 40, 900, -1), play(0, 100, 5000, -1, false)};
    foldReports(pending);

    EXPECT_EQ(rows(pending, LevelOverviewPost), json("[{'level_indx':3,'level_data':7}]"));
    EXPECT_EQ(rows(pending, LevelDetailPost), json("[{'level_indx':3,'game_indx':5,'score':900,'rate':0.9}]"));
    ASSERT_EQ(pending.UsageHistory.size(), 3);
    EXPECT_EQ(pending.UsageHistory.last().levelIndex, 0);
}

TEST(PendingRecords, WhatCameInDuringASendSurvivesItsAcceptance)
{
    WaitUpload pending;
    pending.usageTime = {{"2025-03-11", 4}, {"2025-03-12", 7}};
    pending.LevelOverview = {{9, 1}};
    pending.tempUsageHistory = {play(1, 50, 100, 1), play(2, 50, 100, 2)};
    foldReports(pending);
    const WaitUpload sent = pending;

    const QList<LevelReport> later{play(2, 60, 200, -1), play(3, 70, 300, 3)};
    pending.usageTime["2025-03-12"] += 2;
    pending.tempUsageHistory = later;
    foldReports(pending);
    // Removal subtracts: 7 + 2 - 7 leaves 2 for the second date, and a figure bettered since the
    // copy stays to be sent.
    for (const RestCommand upload : UPLOADS)
        removeSent(pending, sent, upload);

    WaitUpload expected;
    expected.usageTime = {{"2025-03-12", 2}};
    expected.tempUsageHistory = later;
    foldReports(expected);
    for (const RestCommand upload : UPLOADS)
        EXPECT_EQ(rows(pending, upload), rows(expected, upload));
}

} // namespace
