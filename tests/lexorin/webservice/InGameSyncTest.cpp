/*
 * Checks the sync of a pupil who is already playing: the upload of finished levels, the weekly job
 * that follows, and the pop-ups that report the result. The tests play levels into the local
 * store, start a sync, let the clock run, and compare the requests sent with the state of the
 * store and of the fake school. Many of them are about what carries over: work left by a failure,
 * jobs waiting behind another, tokens, and records when the day, the week or the pupil changes.
 */
#include "Json.h"
#include "SyncTest.h"
#include "lexorin/webservice/Wire.h"

using namespace testing;
using namespace Shown;

namespace {

/// Amy has logged in on a Wednesday.
class InGameSyncTest : public SyncTest {
protected:
    void SetUp() override { enterGame(amy); }

    void passDays(int days) { clock.setNow(clock.now().addDays(days)); }
    // The three task flags before and after the update: "000>001" means that the last task has
    // just been completed.
    QString statuses() const { return boxes->weekly.beforeStatus() + '>' + boxes->weekly.afterStatus(); }
    QByteArray firstBearer(const QString &command) const
    {
        // value(0) stands in an empty request when none was sent, so the comparison fails instead
        // of reading past the end. "Bearer " with nothing after it means a request sent without a
        // token.
        return network.requests(command).value(0).headerValues("Authorization").join();
    }
};

TEST_F(InGameSyncTest, LevelIsUploadedThenCountedForTheWeek)
{
    int refreshes = 0;
    QObject::connect(&weekly, &WeeklyTableUpdate::weekTableUpdated, [&] { ++refreshes; });
    store->editCurrentWaitUpload().usageTime["2025-03-12"] = 9;
    play(amy, 1);
    syncAfterLevel();

    // The upload starts without a token, so its first request is turned down and sent again after
    // Auth. The weekly request already has one and needs no second Auth.
    EXPECT_THAT(network.commands(), ElementsAre("LevelOverview-POST", "Auth", "LevelOverview-POST", "LevelDetail-POST",
                                                "UsageHistory", "UpdateWeekTask-POST"));
    EXPECT_EQ(popUps(), "weekly");
    EXPECT_EQ(statuses(), "000>001");
    EXPECT_EQ(refreshes, 1);

    store.open();
    WaitUpload onlyUsageTime;
    onlyUsageTime.usageTime["2025-03-12"] = 9;
    // The level's records are gone from the waiting work, while the usage time stays: this sync
    // does not send it.
    EXPECT_EQ(store->waitUpload()[amy.account], onlyUsageTime);
    EXPECT_EQ(weekTable(amy).user_score, 1500);
    EXPECT_FALSE(weekTable(amy).weeklyNeedShow);
}

// A token goes back in a header of every request, which servers bound: one as long as a header takes is carried, and
// one longer is taken as none, so that the pupil is asked to log in again when the new one is as long.
TEST_F(InGameSyncTest, TokenIsCarriedUpToTheLengthThatAHeaderTakes)
{
    // The length that fits comes first: it leaves one report at the school, and the second round
    // must not add to it.
    for (const qsizetype length : {Wire::Longest::TOKEN, Wire::Longest::TOKEN + 1}) {
        SCOPED_TRACE(length);
        school.setTokenLength(length);
        school.expireTokens();
        network.clearLog();
        play(amy, 1);
        syncAfterLevel();
        const bool carried = length <= Wire::Longest::TOKEN;
        EXPECT_EQ(popUps(), carried ? "weekly" : LOG_IN_AGAIN);
        // The second request is the one repeated after Auth, so it shows the new token. "Bearer "
        // takes 7 characters, and a token that is too long leaves just those.
        const QByteArrayList bearers = network.requests("LevelOverview-POST").value(1).headerValues("Authorization");
        EXPECT_THAT(bearers, ElementsAre(SizeIs(carried ? 7 + length : 7)));
        EXPECT_EQ(school.history(amy.account).size(), 1);
        forcedLogouts = 0;
        closePopUps();
        // The button of the request to log in again ends the session; the weekly pop-up does not.
        EXPECT_EQ(forcedLogouts, carried ? 0 : 1);
    }
}

TEST_F(InGameSyncTest, BrokenUploadResumesWithWhatWasNotAccepted)
{
    play(amy, 1);
    network.fail("LevelDetail-POST", Fault::refusal());
    syncAfterLevel();
    closePopUps();

    network.clearLog();
    syncAfterLevel();
    // The overview was accepted before the break, so the upload goes on from the detail and does
    // not send it twice.
    EXPECT_THAT(network.commands(), ElementsAre("LevelDetail-POST", "UsageHistory", "UpdateWeekTask-POST"));
}

TEST_F(InGameSyncTest, ReportThatComesInDuringAnUploadIsSentOnce)
{
    network.setLink({.latency = 500ms});
    play(amy, 1);
    upload.upload([] { ADD_FAILURE() << "this continuation was replaced"; });
    // Stops while the first report is on its way, so that the next level comes in before its
    // answer.
    clock.advanceUntil([&] { return network.commands().contains("UsageHistory"); });
    play(amy, 2);
    syncAfterLevel();

    // One request for each level: the second does not repeat the report that was already under
    // way.
    EXPECT_EQ(network.requests("UsageHistory").size(), 2);
    EXPECT_EQ(school.history(amy.account).size(), 2);
    EXPECT_EQ(school.passedLevel(amy.account, 1), 2);
}

TEST_F(InGameSyncTest, BusyPopUpComesDownWhenThereIsNothingToDo)
{
    const auto expectQuiet = [&](const std::function<void()> &work) {
        // The busy pop-up is already up when the work is called, and work that ends without a
        // request must still take it down.
        boxes->process.show("資料更新中");
        work();
        EXPECT_EQ(popUps(), NOTHING);
    };
    expectQuiet([&] { upload.upload(); });
    expectQuiet([&] { weekly.run(JobType::HalfUpdate); });
    // The weekly job cannot log in without a password, so here even a full update has nothing it
    // can do.
    store->preference().password.clear();
    expectQuiet([&] { weekly.run(JobType::FullUpdate); });

    clock.advance(1min);
    EXPECT_THAT(network.commands(), IsEmpty());
}

TEST_F(InGameSyncTest, RewardIsClaimedOnce)
{
    for (int level = 1; level <= 3; ++level)
        play(amy, level);
    syncAfterLevel();
    EXPECT_EQ(statuses(), "000>111");
    EXPECT_EQ(weekTable(amy).weeklyNeedShowBeforeCoin, 5);
    // The reward is the difference, 55 - 5 = 50, which is also the "zt" sent with the claim.
    EXPECT_EQ(weekTable(amy).weeklyNeedShowAfterCoin, 55);
    EXPECT_EQ(network.requests().last().form["data"], R"({"week":11,"year":2025,"zt":50})");
    closePopUps();

    play(amy, 4);
    syncAfterLevel();
    // A fourth level and two more syncs give the job its chances to claim again in the same week.
    syncAfterLevel();
    EXPECT_EQ(network.requests("FinishWeekly-POST").size(), 1);
}

TEST_F(InGameSyncTest, RewardIsClaimedOnceWhateverTheAcceptingAnswerBrings)
{
    int pupils = 0;
    // Both codes count as accepting the claim. With 8 kinds of fields each, this makes 16 pupils.
    for (const QString code : {"OK", "NO DATA"}) {
        for (const QJsonValue fields : json("[{}, {'resp_data':null}, {'resp_data':''}, {'resp_data':[]},"
                                            " {'resp_data':'done'}, {'resp_data':7}, {'resp_data':[{'total_zt':9}]},"
                                            " {'resp_data':{'total_zt':'many','session_zt':[]}}]")
                                           .toArray()) {
            SCOPED_TRACE(code.toStdString() + PrintToString(fields));
            const Credentials pupil = enrol("pupil" + QString::number(++pupils));
            enterGame(pupil);
            for (int level = 1; level <= 3; ++level)
                play(pupil, level);
            // Taken after the log-in and before the claim, so these are the coins that an
            // unreadable answer must leave alone.
            const WeekTable before = weekTable(pupil);
            network.fail("FinishWeekly-POST", Fault::code(code, fields.toObject()));
            syncAfterLevel();
            EXPECT_FALSE(popUps().contains(Shown::UPDATE_BROKEN)) << popUps();
            // Coins that cannot be read stay as they were.
            EXPECT_EQ(weekTable(pupil).total_zt, before.total_zt);
            EXPECT_EQ(weekTable(pupil).session_zt, before.session_zt);
            closePopUps();

            // Another level would set off a second claim if the first had not been recorded as
            // accepted.
            play(pupil, 4);
            syncAfterLevel();
            closePopUps();
            EXPECT_EQ(network.requests("FinishWeekly-POST").size(), 1);
            EXPECT_TRUE(weekTable(pupil).user_success);
            // The count of claims above is for one pupil, so the log is emptied for the next.
            network.clearLog();
        }
    }
}

TEST_F(InGameSyncTest, NewDayShowsTheDailyPopUpBeforeTheWeeklyOne)
{
    passDays(1);
    play(amy, 1);
    weekly.run(JobType::FullUpdate);
    settle();

    // The days run from Monday: the pupil logged in on Wednesday and again on Thursday, which sets
    // the third and fourth.
    EXPECT_EQ(network.requests("DailyLogin-POST").value(0).form["data"], R"({"status":["0","0","1","1","0","0","0"]})");
    EXPECT_EQ(weekTable(amy).dailyNeedShowBeforeCoin, 5);
    EXPECT_EQ(weekTable(amy).dailyNeedShowAfterCoin, 10);
    EXPECT_EQ(popUps(), "daily");
    boxes->daily.close();
    EXPECT_EQ(popUps(), "weekly");
    closePopUps();

    // Both pop-ups have been shown, so neither is due any more.
    WeeklyTableUpdate::showDueStatus();
    EXPECT_EQ(popUps(), NOTHING);
}

TEST_F(InGameSyncTest, LastWeeksTasksCannotClaimThisWeeksReward)
{
    for (int level = 1; level <= 3; ++level)
        play(amy, level);
    // All three tasks are done but the claim is refused, so the week ends with a reward still
    // open.
    network.fail("FinishWeekly-POST", Fault::refusal());
    syncAfterLevel();
    closePopUps();

    passDays(7);
    // Two refusals, one for each attempt below: the new week begins without its table.
    network.fail("WeekTable-GET", Fault::refusal(), 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        weekly.run(JobType::FullUpdate, Notice::checkInBroken());
        settle();
        EXPECT_EQ(popUps(), CHECK_IN_BROKEN);
        closePopUps();
    }

    network.clearLog();
    syncAfterLevel();
    syncAfterLevel();
    // The first sync fetches the new table and checks in, and the second finds nothing to do.
    // Neither a task update nor a claim is sent, so the three levels of last week do not count for
    // this one.
    EXPECT_THAT(network.commands(), ElementsAre("WeekTable-GET", "Auth", "WeekTable-GET", "DailyLogin-POST"));
}

TEST_F(InGameSyncTest, AnswersWithoutDataStoreNothingAndTheJobGoesOn)
{
    passDays(1);
    play(amy, 1);
    network.failNext(Fault::code("NO DATA"), FakeNetwork::ALWAYS);
    weekly.run(JobType::FullUpdate);
    settle();

    EXPECT_THAT(network.commands(), ElementsAre("WeekTable-GET", "DailyLogin-POST", "UpdateWeekTask-POST"));
    EXPECT_EQ(popUps(), NOTHING);
    EXPECT_EQ(weekTable(amy).total_zt, 5);
    // The weekly job does not upload, so the level is still waiting.
    EXPECT_EQ(store->currentWaitUpload().EvaluationSuccess.size(), 1);
}

TEST_F(InGameSyncTest, WaitingJobFollowsABrokenStepButNotABrokenAuth)
{
    // Starts two jobs in a row, so the second has to wait for the first, and returns the requests
    // that the two sent together.
    const auto runTwoJobs = [&](const QList<Fault> &faults) {
        network.clearLog();
        for (const Fault &fault : faults)
            network.failNext(fault);
        weekly.run(JobType::FullUpdate);
        weekly.run(JobType::FullUpdate);
        settle();
        closePopUps();
        return network.commands();
    };
    // A refused Auth ends both jobs, while an unknown answer ends only its own: the second job
    // then sends a WeekTable-GET of its own.
    EXPECT_THAT(runTwoJobs({Fault::code("NO TOKEN"), Fault::refusal()}), ElementsAre("WeekTable-GET", "Auth"));
    EXPECT_THAT(runTwoJobs({Fault::code("SURPRISE")}), ElementsAre("WeekTable-GET", "WeekTable-GET"));
}

TEST_F(InGameSyncTest, LogoutDropsWorkTokensAndStatuses)
{
    play(amy, 1);
    syncAfterLevel();
    closePopUps();

    play(amy, 2);
    // Neither this continuation nor the two jobs may outlive the logout; the minute below gives
    // them time to show up.
    upload.upload([] { ADD_FAILURE() << "continued after the logout"; });
    weekly.run(JobType::FullUpdate);
    weekly.run(JobType::FullUpdate);
    logOut();
    EXPECT_EQ(popUps(), NOTHING);
    EXPECT_EQ(statuses(), "000>000");
    network.clearLog();
    clock.advance(1min);
    EXPECT_THAT(network.commands(), IsEmpty());

    syncAfterLevel();
    // The dropped jobs were full updates, which would have begun with this request.
    EXPECT_FALSE(network.commands().contains("WeekTable-GET"));
    EXPECT_EQ(firstBearer("LevelOverview-POST"), "Bearer ");
    // The upload has fetched a token by now, yet this request still goes out without one: the
    // upload and the weekly job each keep their own.
    EXPECT_EQ(firstBearer("UpdateWeekTask-POST"), "Bearer ");
    // The logout dropped the running upload but not the record of the second level, which reaches
    // the school now.
    EXPECT_EQ(school.history(amy.account).size(), 2);
}

TEST_F(InGameSyncTest, NextPupilsRecordsReachTheirOwnAccountEvenWithoutALogout)
{
    play(amy, 1);
    syncAfterLevel();
    closePopUps();
    // The whole record is kept for comparison, so that anything of the next pupil's that strays
    // into it shows up.
    const QJsonObject amysRecord = school.record(amy.account).toJson();

    enterGame(ben);
    play(ben, 2);
    syncAfterLevel();

    EXPECT_EQ(school.record(amy.account).toJson(), amysRecord);
    EXPECT_EQ(school.passedLevel(ben.account, 1), 2);
    EXPECT_EQ(weekTable(ben).user_level, 1);
}

} // namespace
