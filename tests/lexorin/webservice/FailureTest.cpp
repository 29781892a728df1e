/*
 * Breaks each request of the log-in and of the sync after a level in every listed way, and checks
 * that the pupil sees the right notice and loses no work. A round enrols a new pupil who has work
 * waiting, breaks the network, lets the sync fail, then heals the network, logs in and compares
 * the school's record. Each failure is tried twice for a step: on the step itself, and on the Auth
 * request that the step sets off. A last test covers the link that comes with "VER OLD".
 */
#include "SyncTest.h"

using namespace testing;
using namespace Shown;

namespace {

// The order matters: the value is the index into Reaction::notices, and everything before Upload
// belongs to the log-in.
enum Owner { LogIn, LogInJob, Upload, InGameJob };

struct Step {
    Owner owner;
    QString command;
};

/// What each owner shows for one kind of failure.
struct Reaction {
    std::array<QString, 4> notices;
    /// The notice's button ends the session of a pupil who is playing.
    bool logsOut = false;
};

// For failures whose notice does not depend on the owner.
Reaction always(const QString &notice, bool logsOut)
{
    return {{notice, notice, notice, notice}, logsOut};
}

struct Failure {
    const char *name;
    Fault fault;
    Reaction reaction;
    /// When it hits the re-authentication, if that differs.
    std::optional<Reaction> reactionToAuth = std::nullopt;
};

/// An "OK" that is longer than any answer that the game reads, as a proxy gone wrong might send it.
Fault oversized(bool announcesLength)
{
    // The 18 bytes of JSON put the body past the bound by just that much. Spaces after the object
    // leave it valid, so its length is the one thing wrong with it.
    static const QByteArray body = R"({"resp_code":"OK"})" + QByteArray(RESTfulService::LARGEST_ANSWER, ' ');
    Fault fault = Fault::body(body);
    fault.hidesLength = !announcesLength;
    return fault;
}

std::vector<Failure> failures()
{
    const Reaction network{{NET_FAILURE, NET_FAILURE, UPDATE_BROKEN, UPDATE_BROKEN}};
    // The steps of the log-in itself and of the upload pass over an answer they do not know
    // without a notice; the two weekly jobs report it.
    const Reaction unknown{{NOTHING, NET_FAILURE, NOTHING, UPDATE_BROKEN}};
    return {
        {"FAILED", Fault::code("FAILED"), always(WRONG_PASSWORD, true)},
        {"ERROR", Fault::code("ERROR"), always(LOG_IN_FAILED, true)},
        {"DISABLE", Fault::code("DISABLE"), always(DISABLED, true)},
        {"VER OLD", Fault::code("VER OLD"), always(VERSION_OLD, false), always(NOTHING, false)},
        {"no token will do",
         Fault::code("TOKEN ERROR"),
         {{NET_FAILURE, NET_FAILURE, LOG_IN_AGAIN, LOG_IN_AGAIN}, true}},
        {"unknown code", Fault::code("BUSY"), unknown},
        {"no code", Fault::body("[]"), unknown},
        {"silence", Fault::silence(), network},
        {"stalled body", Fault::stalledBody(), network},
        {"HTML page", Fault::htmlPage(500), network},
        {"refused connection", Fault::refusal(), network},
        {"answer announced past the bound", oversized(true), network},
        {"answer that grows past the bound", oversized(false), network},
    };
}

/// Every failure, at one step and at the re-authentication that this step sets off.
class FailureTest : public SyncTest, public WithParamInterface<Step> {
protected:
    void check(const Reaction &reaction, const std::function<void()> &breakNetwork)
    {
        const Owner owner = GetParam().owner;
        const bool inGame = owner == Upload || owner == InGameJob;
        // A new account for each round keeps the counts below free of earlier rounds. With 13
        // failures tried in two ways, a step uses pupil1 to pupil26.
        const Credentials pupil = enrol("pupil" + QString::number(++_pupils));
        for (int level = 1; level <= 3; ++level)
            play(pupil, level);
        store->ensureWaitUpload(pupil.account).usageTime["2025-03-12"] = 7;
        store->update();

        // Broken only now, when the pupil's levels and usage time are already waiting to be sent.
        breakNetwork();
        if (inGame) {
            store->preference().account = pupil.account;
            store->preference().password = pupil.pwd;
            syncAfterLevel(JobType::FullUpdate);
        } else {
            EXPECT_FALSE(logIn(pupil));
        }
        network.clearLog();
        // Reset before the notice is closed, since closing it is what may end the session.
        forcedLogouts = 0;
        clock.advance(30s);
        // Half a minute must bring no further request: a failed sync does not go on trying by
        // itself.
        EXPECT_THAT(network.commands(), IsEmpty()) << "the work has not stopped";
        EXPECT_EQ(popUps(), reaction.notices[owner]);
        closePopUps();
        // The bool counts as 0 or 1. "FAILED" during an upload gives 1, but during the log-in 0,
        // as there is no session to end yet.
        EXPECT_EQ(forcedLogouts, inGame && reaction.logsOut);

        network.heal();
        expectNothingLost(pupil);
    }

private:
    // Logs in over the healed network, which has to deliver what the failed attempt left behind.
    // Exact counts also catch work that was sent twice: a repeated report would make the history
    // longer than 3, and a second reward would raise the coins.
    void expectNothingLost(const Credentials &pupil)
    {
        store.open();
        EXPECT_TRUE(logIn(pupil)) << popUps();
        const PupilRecord record = school.record(pupil.account);
        EXPECT_EQ(record.passedLevels.value(1), 3);
        EXPECT_EQ(record.bests.size(), 3);
        EXPECT_EQ(record.history.size(), 3);
        EXPECT_EQ(record.coins(), school.weeklyTerms().checkInCoins + school.weeklyTerms().rewardCoins);
        // More when the school acted on a request whose answer was lost.
        EXPECT_GE(school.usageSeconds(pupil.account), 35);
    }

    int _pupils = 0;
};

TEST_P(FailureTest, EndsWithTheRightNoticeAndLosesNothing)
{
    const QString step = GetParam().command;
    for (const Failure &failure : failures()) {
        SCOPED_TRACE(failure.name);
        check(failure.reaction, [&] { network.fail(step, failure.fault, FakeNetwork::ALWAYS); });

        // This trace joins the one above, so a failed check names both the failure and the place
        // it struck.
        SCOPED_TRACE("in answer to Auth");
        check(failure.reactionToAuth.value_or(failure.reaction), [&] {
            // The condition below searches the log for the step, so requests from the round before
            // must be gone.
            network.clearLog();
            // This answer makes the step ask for a new token, which sets off the Auth request to
            // be broken.
            network.fail(step, Fault::code("TOKEN EXPIRE"));
            network.failIf(
                [&](const SentRequest &sent) { return sent.command == "Auth" && network.commands().contains(step); },
                failure.fault);
        });
    }
}

const Step STEPS[] = {
    {LogIn, "Login"},
    {LogIn, "UsageTime"},
    {LogIn, "LevelOverview-POST"},
    {LogIn, "LevelDetail-POST"},
    {LogIn, "UsageHistory"},
    {LogIn, "LevelOverview-GET"},
    {LogIn, "LevelDetail-GET"},
    {LogInJob, "WeekTable-GET"},
    {LogInJob, "DailyLogin-POST"},
    {LogInJob, "UpdateWeekTask-POST"},
    {LogInJob, "FinishWeekly-POST"},
    {Upload, "LevelOverview-POST"},
    {Upload, "LevelDetail-POST"},
    {Upload, "UsageHistory"},
    {InGameJob, "WeekTable-GET"},
    {InGameJob, "DailyLogin-POST"},
    {InGameJob, "UpdateWeekTask-POST"},
    {InGameJob, "FinishWeekly-POST"},
};

// GoogleTest takes only letters, digits and underscores in a name, and each name once. The hyphen
// is therefore dropped, and the moment tells apart commands that occur twice:
// LevelOverviewPOSTAtLogIn and LevelOverviewPOSTAfterLevel.
INSTANTIATE_TEST_SUITE_P(EachStep, FailureTest, ValuesIn(STEPS), [](const TestParamInfo<Step> &step) {
    const QString moment = step.param.owner < Upload ? "AtLogIn" : "AfterLevel";
    return (QString(step.param.command).remove('-') + moment).toStdString();
});

using VersionOld = SyncTest;

TEST_F(VersionOld, ButtonOpensOnlyWebAndStoreLinksAndExitsASecondLater)
{
    struct Case {
        QJsonValue link;
        bool opens;
        int exits;
    };
    // White space around a link is ignored. The game exits after any link that is not blank, even
    // one it refuses to open; with a blank or null link it neither opens anything nor exits.
    const Case cases[] = {
        {" https://school.test/update\n", true, 1},
        {"http://school/game.apk?x=1", true, 1},
        {"itms-apps://store/id1", true, 1},
        {"market://details?id=lexorin", true, 1},
        {" https://school.test/game.APK ", false, 1},
        {"file:///bin/sh", false, 1},
        {"/bin/sh", false, 1},
        {" ", false, 0},
        {QJsonValue::Null, false, 0},
    };
    for (const auto &[link, opens, exits] : cases) {
        SCOPED_TRACE(link.toString());
        device.openedUrls.clear();
        device.exits = 0;
        network.failNext(Fault::code("VER OLD", {{"app_link", link}}));
        logIn(amy);
        // Closing the notice presses its button, which starts the second until the exit.
        closePopUps();
        EXPECT_EQ(device.openedUrls, opens ? QList{QUrl(link.toString().trimmed())} : QList<QUrl>());

        clock.advance(999ms);
        EXPECT_EQ(device.exits, 0);
        clock.advance(1ms);
        EXPECT_EQ(device.exits, exits);
    }
}

} // namespace
