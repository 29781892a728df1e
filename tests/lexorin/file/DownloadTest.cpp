/*
 * Checks how the download queue probes a server, fetches a file, retries and gives up. Jobs made
 * by `job` note their outcome in `endings` and their progress in `ratios`, while a fake network
 * delivers `body` or the faults planned for it. Time comes from the manual clock, so whole
 * durations can be compared exactly. A file grows under a `.part` name and gets its own name once
 * it is whole, and the tests look at both through `saved`.
 */
#include "lexorin/file/FileUtil.h"
#include "lexorin/file/QueueDownload.h"
#include "platform/clock/Random.h"
#include "support/FakeDevice.h"
#include "support/FakeNetwork.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

constexpr auto PROBE = SentRequest::PROBE;
constexpr auto GET = SentRequest::DOWNLOAD;

struct Download : testing::Test {
    // The callbacks capture the fixture, so a job must not outlive it. Tests that need another
    // reaction replace a callback on the returned copy.
    DownloadJob job(const QString &name)
    {
        DownloadJob job = DownloadJob::forPack("http://school.test/packs/" + name, {});
        job.savePath = folder.filePath("temp/" + name);
        job.startToQueue = true;
        job.callBackFunc = [this](const DownloadJob &ended) { endings << ended.fileName + " saved"; };
        job.errorFunc = [this](const DownloadJob &ended) { endings << ended.fileName + " failed"; };
        job.downloadPrecFunc = [this](const DownloadJob &, double ratio) { ratios << ratio; };
        return job;
    }

    /// Runs one job to its end, and sees that nothing of it goes on.
    QString fetch()
    {
        const Millis start = clock.elapsed();
        endings.clear();
        network.clearLog();
        queue.addQueue(job("a.zip"));
        // The limit of one hour ends the wait if a job never reports.
        clock.advanceUntil([this] { return !endings.isEmpty(); }, 1h);
        took = clock.elapsed() - start;

        const qsizetype sent = network.requests().size();
        EXPECT_EQ(network.openTransfers(), 0);
        // A network change and a further minute would wake a listener or timer that the ended job
        // had left behind, and show as an extra request.
        network.changeNetwork();
        clock.advance(1min);
        EXPECT_EQ(network.requests().size(), sent);
        // Drops the faults that were planned but not used up, such as those set to `ALWAYS`,
        // before the next fetch.
        network.heal();
        return endings.join(',');
    }

    FileContents saved() const { return filesIn(folder.filePath("temp")); }

    QTemporaryDir folder;
    FakeDevice device;
    ManualClock clock;
    Random random{1};
    QByteArray body = "12345678";
    // Reads `body` when a request comes in, so a test can change it between fetches without a new
    // network.
    FakeNetwork network{[this](const SentRequest &) { return Reply{.body = body}; }};
    QueueDownload queue;
    QStringList endings;
    QList<double> ratios;
    Millis took;
};

TEST_F(Download, ProbesThenFetchesTheWholeFileOverAnOldOne)
{
    writeFile(folder.filePath("temp/a.zip"), "a longer file from before");
    EXPECT_EQ(fetch(), "a.zip saved");
    EXPECT_EQ(saved(), FileContents({{"a.zip", body}}));
    // The eight bytes come in four pieces, and the end of the job reports 1 once more.
    EXPECT_THAT(ratios, ElementsAre(0.25, 0.5, 0.75, 1, 1));
    ASSERT_THAT(network.commands(), ElementsAre(PROBE, GET));
    EXPECT_EQ(network.requests()[0].url.toString(), "http://school.test/packs/a.zip");
    // The GET carries a number of one to seven digits as its query, which the probe does not.
    EXPECT_THAT(network.requests()[1].url.toString().toStdString(), testing::MatchesRegex(R"(.*/a\.zip\?[0-9]{1,7})"));

    ratios.clear();
    network.setLink({.pieces = 2, .announcesLength = false});
    EXPECT_EQ(fetch(), "a.zip saved");
    // Without an announced length there is no ratio to compute, so it stays 0 until the end.
    EXPECT_THAT(ratios, ElementsAre(0, 0, 1));

    // An empty body is a whole file, not a failure.
    body.clear();
    EXPECT_EQ(fetch(), "a.zip saved");
    EXPECT_EQ(saved(), FileContents({{"a.zip", ""}}));
}

TEST_F(Download, EveryLastingFaultEndsTheJobInTimeAndLeavesNoFile)
{
    // The durations follow from the tries. Three refused probes have two pauses of 5 s between
    // them, 10 s in all; silence adds 3 s for each probe, 19 s. A GET is given up after 5 s
    // without a byte, so four take 20 s, while cut bodies, refusals and error pages are tried
    // again without a pause.
    const struct {
        const char *command;
        Fault fault;
        qsizetype tries;
        Millis duration;
    } cases[] = {
        {PROBE, Fault::silence(), 3, 19s},   {PROBE, Fault::refusal(), 3, 10s},  {GET, Fault::silence(), 4, 20s},
        {GET, Fault::stalledBody(), 4, 20s}, {GET, Fault::cutBody(), 4, 0s},     {GET, Fault::refusal(), 4, 0s},
        {GET, Fault::htmlPage(404), 4, 0s},  {GET, Fault::htmlPage(500), 4, 0s},
    };
    for (int index = 0; const auto &expected : cases) {
        SCOPED_TRACE(index++);
        writeFile(folder.filePath("temp/a.zip"), "old");
        network.fail(expected.command, expected.fault, FakeNetwork::ALWAYS);
        EXPECT_EQ(fetch(), "a.zip failed");
        EXPECT_EQ(network.requests(expected.command).size(), expected.tries);
        EXPECT_EQ(took.count(), expected.duration.count());
        EXPECT_TRUE(saved().isEmpty());
    }
}

TEST_F(Download, AFileThatCannotBeSavedIsAFailure)
{
    const FullDisk full(4);
    EXPECT_EQ(fetch(), "a.zip failed");
    // The network delivered all of it; the fault is the disk's, and no `.part` may stay behind
    // either.
    EXPECT_TRUE(saved().isEmpty());
}

TEST_F(Download, TheBodyGoesToDiskAsItArrivesAndBecomesTheFileOnlyWhenWhole)
{
    network.setLink({.pieces = 4, .pieceTime = 1s});
    queue.addQueue(job("a.zip"));
    clock.advance(2500ms);
    // After 2.5 s two of the four pieces have arrived.
    EXPECT_EQ(saved(), FileContents({{"a.zip.part", "1234"}}));
    clock.advance(1min);
    EXPECT_EQ(saved(), FileContents({{"a.zip", body}}));
}

TEST_F(Download, ABodyBeyondTheRoomOnDiskEndsTheJobAtOnce)
{
    body = QByteArray(1000, 'b');
    for (const bool announcesLength : {true, false}) {
        SCOPED_TRACE(announcesLength);
        network.setLink({.pieces = 10, .announcesLength = announcesLength});
        // One byte less than the body needs beside the reserve. The byte added below makes it fit
        // exactly, which is enough.
        device.freeBytes = FileUtil::RESERVED_SPACE + body.size() - 1;
        EXPECT_EQ(fetch(), "a.zip failed");
        // A single GET: trying again would not make room, so this failure is not repeated as a
        // network fault is. It holds for an unannounced length too, where the arriving bytes have
        // to reveal the size.
        EXPECT_THAT(network.commands(), ElementsAre(PROBE, GET));
        EXPECT_TRUE(saved().isEmpty());

        device.freeBytes += 1;
        EXPECT_EQ(fetch(), "a.zip saved");
    }
}

TEST_F(Download, AReachableProbeForgivesTheFailedOnesBeforeIt)
{
    // Four probes fail in all, more than the three that end a job, but never three in a row. The
    // 405 page counts as reachable, since a server answered, and so starts the count again.
    network.fail(PROBE, Fault::refusal(), 2);
    network.fail(PROBE, Fault::htmlPage(405));
    network.fail(GET, Fault::stalledBody());
    network.fail(PROBE, Fault::silence(), 2);
    EXPECT_EQ(fetch(), "a.zip saved");
    EXPECT_THAT(network.commands(), ElementsAre(PROBE, PROBE, PROBE, GET, PROBE, PROBE, PROBE, GET));
}

TEST_F(Download, ABodyThatTricklesInEndsTheJobAfterFourStallsInARow)
{
    // Never 5 s without a byte, under the file's honest length: a byte every 3 s, 100 bytes and 1 KiB a second.
    for (const auto &[pieceBytes, pieceTime] : {std::pair{1, 3000ms}, {100, 1000ms}, {1 << 10, 1000ms}}) {
        SCOPED_TRACE(pieceBytes);
        constexpr int PIECES = 1000;
        body = QByteArray(pieceBytes * PIECES, 't');
        network.setLink({.pieces = PIECES, .pieceTime = pieceTime});
        EXPECT_EQ(fetch(), "a.zip failed");
        EXPECT_THAT(network.commands(), ElementsAre(PROBE, GET, PROBE, GET, PROBE, GET, PROBE, GET));
        // Each GET is stopped after 30 s, although bytes kept coming. Even the fastest case has
        // brought just 30 KiB by then, below the 64 KiB that count as progress.
        EXPECT_EQ(took, 4 * 30s);
        EXPECT_TRUE(saved().isEmpty());
    }
}

TEST_F(Download, AFileThatComesAtTwentyKibibytesASecondIsSaved)
{
    // Multiplication binds before the shift: 6000 << 10 is 6,144,000 bytes, or 20 KiB in each of
    // the 300 pieces.
    body = QByteArray(300 * 20 << 10, 's');
    network.setLink({.pieces = 300, .pieceTime = 1s});
    EXPECT_EQ(fetch(), "a.zip saved");
    EXPECT_EQ(took, 300s);
    EXPECT_THAT(network.commands(), ElementsAre(PROBE, GET));
}

TEST_F(Download, AttemptsThatEachGetFurtherAreNotHeldAgainstItWhateverEndsThem)
{
    // Half of each body arrives, so much further into the file each time: 64 KiB is progress, a few bytes are not. A
    // burst comes quicker than Qt reports progress; followed by silence, it is never reported at all.
    using enum Fault::Delivery;
    constexpr qint64 KIB = 1 << 10;
    constexpr FakeNetwork::Link BURSTS{.progressPeriod = 100ms};
    const struct {
        Fault::Delivery delivery;
        qint64 further;
        FakeNetwork::Link link;
        const char *ending;
        qsizetype gets;
    } cases[] = {
        {StalledBody, 64 * KIB, {}, "a.zip saved", 6},     {CutBody, 64 * KIB, {}, "a.zip saved", 6},
        {StalledBody, 2, {}, "a.zip failed", 4},           {CutBody, 2, {}, "a.zip failed", 4},
        {StalledBody, 65 * KIB, BURSTS, "a.zip saved", 6}, {StalledBody, 1024 * KIB, BURSTS, "a.zip saved", 6},
        {CutBody, 65 * KIB, BURSTS, "a.zip saved", 6},     {StalledBody, 63 * KIB, BURSTS, "a.zip failed", 4},
    };
    for (int index = 0; const auto &expected : cases) {
        SCOPED_TRACE(index++);
        network.setLink(expected.link);
        // Attempt n plans 2 * n * `further` bytes, of which n * `further` arrive. With 64 KiB that
        // is 64, 128, 192 and so on, each 64 KiB beyond the last, so all five faults are survived
        // and the sixth GET succeeds. With 2 bytes the fourth ends the job.
        for (int attempt = 1; attempt <= 5; ++attempt)
            network.fail(GET, {.delivery = expected.delivery,
                               .reply = Reply{.body = QByteArray(2 * attempt * expected.further, 'x')}});
        EXPECT_EQ(fetch(), expected.ending);
        EXPECT_EQ(network.requests(GET).size(), expected.gets);
        if (expected.gets == 6) {
            // The earlier attempts brought far more bytes than the real body has, so leftovers
            // from them would show here.
            EXPECT_EQ(readFile(folder.filePath("temp/a.zip")), body);
        }
    }
}

TEST_F(Download, AJobWhoseGetsEachGetALittleFurtherEndsWithinFourMinutes)
{
    // Each GET comes `further` beyond the furthest before it, then stalls; with `everyOther`, each second GET brings
    // nothing. Half of each planned body arrives, so those share one buffer.
    constexpr qint64 KIB = 1 << 10;
    // More than the 40 GETs that a job gets at most, so the planned faults do not run out before
    // that limit is met.
    constexpr int PLANNED = 45;
    static const QByteArray bytes(2 * PLANNED * 1024 * KIB, 'x');
    // 65 KiB is 66,560 bytes: 30 steps reach 1,996,800, just under 2,000,000, so GET 31 is the
    // first without a fault. Steps of 1 MiB pass the size at the second. The last two cases never
    // see four fruitless GETs in a row, and the limit of 40 ends them.
    const struct {
        qint64 size;
        qint64 further;
        bool everyOther;
        const char *ending;
        qsizetype gets;
    } cases[] = {
        {2'000'000, 65 * KIB, false, "a.zip saved", 31},
        {2'000'000, 1024 * KIB, false, "a.zip saved", 2},
        {20'000'000, 64 * KIB, false, "a.zip failed", 40},
        {2'000'000, 64 * KIB, true, "a.zip failed", 40},
    };
    for (int index = 0; const auto &expected : cases) {
        SCOPED_TRACE(index++);
        body = QByteArray(expected.size, 'p');
        network.setLink({.progressPeriod = 100ms});
        qint64 further = 0;
        for (int get = 1; get <= PLANNED; ++get) {
            const bool brings = !expected.everyOther || get % 2 == 1;
            further += brings ? expected.further : 0;
            // A fault that got as far as the file's size would be no fault, so from here on the
            // real body is delivered.
            if (further >= expected.size) break;
            // Points into `bytes` without copying it, which is why that buffer is static and holds
            // twice the furthest point.
            const QByteArray twice = QByteArray::fromRawData(bytes.constData(), brings ? 2 * further : 0);
            network.fail(GET, {.delivery = Fault::Delivery::StalledBody, .reply = Reply{.body = twice}});
        }
        EXPECT_EQ(fetch(), expected.ending);
        EXPECT_EQ(network.requests(GET).size(), expected.gets);
        // Forty stalls of 5 s make 200 s.
        EXPECT_LT(took, 4min);
        // The `std::string` makes this compare the text; two `const char *` would compare
        // addresses.
        EXPECT_EQ(saved().size(), expected.ending == std::string("a.zip saved") ? 1 : 0);
    }
}

TEST_F(Download, AnAttemptThatGotFurtherStartsTheRowOfFruitlessOnesAgainHoweverItEnded)
{
    const Fault shortStall{.delivery = Fault::Delivery::StalledBody, .reply = Reply{.body = "ab"}};
    for (int stall = 0; stall < 3; ++stall)
        network.fail(GET, shortStall);
    // Half of 4 MiB arrives before the cut, well past the single byte of each short stall. Six
    // fruitless GETs in all would end the job, but the row starts again here: 3 + 1 + 3 faults,
    // and the eighth GET saves.
    network.fail(GET, {.delivery = Fault::Delivery::CutBody, .reply = Reply{.body = QByteArray(4 << 20, 'x')}});
    for (int stall = 0; stall < 3; ++stall)
        network.fail(GET, shortStall);
    EXPECT_EQ(fetch(), "a.zip saved");
    EXPECT_EQ(network.requests(GET).size(), 8);
}

TEST_F(Download, AJobUnderWayLeavesNothingWhenTheWorkerEnds)
{
    network.setLink({.pieces = 4, .pieceTime = 1s});
    // Uses the worker without the queue, in an `optional` so that the test can destroy it in the
    // middle of a transfer.
    std::optional<Downloader> quitting(std::in_place, [](const std::optional<QString> &) {});
    quitting->start(job("b.zip"));
    clock.advance(2500ms);
    EXPECT_EQ(saved(), FileContents({{"b.zip.part", "1234"}}));
    quitting.reset();
    EXPECT_TRUE(saved().isEmpty());
}

TEST_F(Download, ANetworkChangeRestartsTheGetOnlyIfTheProbeSucceeds)
{
    network.setLink({.pieceTime = 2s});
    Timer change;
    change.start(3s, [this] { network.changeNetwork(); });
    EXPECT_EQ(fetch(), "a.zip saved");
    ASSERT_THAT(network.commands(), ElementsAre(PROBE, GET, PROBE, GET));
    EXPECT_TRUE(network.requests()[1].url != network.requests()[3].url);
    // The body takes 4 * 2 s = 8 s. Fetched again from the change at 3 s, it is complete at 11 s.
    EXPECT_EQ(took, 11s);

    change.start(3s, [this] {
        // Planned before the change is announced, because the change itself sends the probe. Its
        // refusal leaves the first GET running, which ends at 8 s as if nothing had happened.
        network.fail(PROBE, Fault::refusal());
        network.changeNetwork();
    });
    EXPECT_EQ(fetch(), "a.zip saved");
    EXPECT_THAT(network.commands(), ElementsAre(PROBE, GET, PROBE));
    EXPECT_EQ(took, 8s);
}

TEST_F(Download, JobsRunInTurnAndUnflaggedOnesArePassedOver)
{
    DownloadJob unflagged = job("never.zip");
    unflagged.startToQueue = false;
    DownloadJob first = job("a.zip");
    // Adds a job from within the callback of one that is ending; it has to line up behind `b.zip`,
    // which was already waiting.
    first.callBackFunc = [this](const DownloadJob &) { queue.addQueue(job("c.zip")); };
    // A job without a progress callback must run all the same.
    first.downloadPrecFunc = nullptr;

    for (const DownloadJob &added : {unflagged, first, job("b.zip")})
        queue.addQueue(added);
    // Three jobs were added, but one transfer is open: the unflagged one is not started, and
    // `b.zip` waits for the first to end.
    EXPECT_EQ(network.openTransfers(), 1);
    clock.advance(0ms);
    EXPECT_THAT(endings, ElementsAre("b.zip saved", "c.zip saved"));
    EXPECT_THAT(saved().keys(), ElementsAre("a.zip", "b.zip", "c.zip"));
}

} // namespace
