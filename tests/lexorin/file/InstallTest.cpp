/*
 * Takes packs through download, unzipping and marking with a fake device, network and clock, then
 * compares the files on disk, the reports and the progress with what is expected. A test sets the
 * bytes the network serves, queues a pack and moves the manual clock on so that the queued work
 * can finish. An installed pack leaves an empty file named after its tag, and a later request for
 * the same tag is answered from that marker without the network. The suite runs once for each
 * unzip path.
 */
#include "lexorin/file/DownloadZipManager.h"
#include "lexorin/file/FileUtil.h"
#include "lexorin/file/QueueDownload.h"
#include "lexorin/ini/AppConfig.h"
#include "lexorin/lang/LangSet.h"
#include "platform/clock/Random.h"
#include "support/FakeDevice.h"
#include "support/FakeNetwork.h"
#include "support/Files.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"
#include "support/ZipBytes.h"

using testing::ElementsAre;

namespace {

constexpr char URL[] = "https://school.test/pack.zip";

enum class UnzipPath { OnTheSpot, Background };

// The config is optional so that it can be built in the constructor body, after the device has its
// native code, which is what selects the background path. `progress` gathers over the whole test,
// whereas `install` clears `reports` each time.
struct Install : testing::TestWithParam<UnzipPath> {
    Install()
    {
        if (GetParam() == UnzipPath::Background) device.nativeCode = [](auto, auto) { return "phone"; };
        book = config.emplace(Settings()).bookDir("3");
        installer.setCallPercFunc(
            [this](InstallPhase phase, const QString &, double fraction) { progress[phase] << fraction; });
    }

    // Only queues the pack: unless it is refused or already installed, the caller has to advance
    // the clock before a report comes. The last argument forces table packs through; media packs
    // go without it.
    void queuePack(const QString &level, const QString &url, const QString &tag, PackKind kind = PackKind::Media)
    {
        installer.startDownload(
            level, DownloadJob::forPack(url, tag), kind, [this](const InstallReport &report) { reports << report; },
            kind == PackKind::Tables);
    }

    InstallResult install(const QByteArray &zip, PackKind kind = PackKind::Media)
    {
        served = zip;
        // Has to come before queueing, because a pack that is skipped or refused reports at once,
        // inside the call.
        reports.clear();
        queuePack("3", URL, "v2", kind);
        clock.advance(1min);
        EXPECT_EQ(reports.size(), 1);
        // `value` yields a default report if none came, so a failed check above does not become a
        // read past the end.
        return reports.value(0).result;
    }

    ManualClock clock;
    Random random{1};
    FakeDevice device;
    LangSet texts;
    std::optional<AppConfig> config;
    QByteArray served;
    FakeNetwork network{[this](const SentRequest &) { return Reply{.body = served}; }};
    QueueDownload downloads;
    DownloadZipManager installer;

    QString book;
    QList<InstallReport> reports;
    QMap<InstallPhase, QList<double>> progress;
};

TEST_P(Install, MediaPackIsUnzippedMarkedAndThenSkipped)
{
    network.setLink({.pieces = 1000});
    const QByteArray zip =
        makeZip({{"U1/"}, {"U1/png/貓.png", QByteArray(900, 'p')}, {"U2/mp3/a b.mp3", "m"}, {"U3/"}});
    EXPECT_EQ(install(zip), InstallResult::Complete);
    EXPECT_THAT(filesIn(config->dataDir()).keys(),
                ElementsAre("Book3/U1/png/貓.png", "Book3/U2/mp3/a b.mp3", "Book3/v2"));
    EXPECT_EQ(reports[0].targetDir, book);
    // A thousand pieces give a hundred reports, one for each whole percent. The download fills the
    // first half of the bar, so 1% shows as 0.005 and 100% as 0.5.
    EXPECT_EQ(progress[InstallPhase::Down].size(), 100);
    EXPECT_EQ(progress[InstallPhase::Down].first(), 0.005);
    EXPECT_EQ(progress[InstallPhase::Down].last(), 0.5);
    // Unzipping fills the second half, one step for each of the four entries, folders included:
    // 0.5 + 0.5 * 1/4 = 0.625, and so on up to 1.
    EXPECT_THAT(progress[InstallPhase::Unzip], ElementsAre(0.625, 0.75, 0.875, 1));

    network.clearLog();
    // The clock is not advanced here: the marker is found and the report arrives before the call
    // returns.
    queuePack("3", URL, "v2");
    EXPECT_EQ(reports.last().result, InstallResult::Complete);
    EXPECT_EQ(reports.size(), 2);
    EXPECT_THAT(progress[InstallPhase::Exist], ElementsAre(1));
    EXPECT_TRUE(network.requests().isEmpty());
}

// The zip brings a folder called `v2`, the very path the marker needs. The folder goes, with its
// `a.png`, and the empty file takes its place. For tables the same happens one level down, in
// `JSON`.
TEST_P(Install, AFolderNamedLikeTheTagGivesWayToTheMarker)
{
    EXPECT_EQ(install(makeZip({{"v2/"}, {"v2/a.png", "a"}})), InstallResult::Complete);
    EXPECT_TRUE(DownloadZipManager::isInstalled("3", "v2"));
    EXPECT_EQ(filesIn(book), FileContents({{"v2", ""}}));

    EXPECT_EQ(install(makeZip({{"JSON/"}, {"v2/"}}), PackKind::Tables), InstallResult::Complete);
    EXPECT_TRUE(QFileInfo(book + "/JSON/v2").isFile());
}

// Some tags would put the marker where a folder of the book belongs. Such a pack is still unpacked
// and reported as complete, but stays unmarked, so `isInstalled` goes on saying no. `json` counts
// as the table folder too, since some file systems ignore case.
TEST_P(Install, MarkerNeverTakesThePlaceOfTheTablesOrOfAUnitAndWhatAnEarlierTagLeftGivesWay)
{
    writeFile(book + "/U1/png/a.png", "a");
    for (const char *tag : {"JSON", "json", "U1"}) {
        served = makeZip({{"U2/b.png", "b"}});
        queuePack("3", URL, tag);
        clock.advance(1min);
        ASSERT_EQ(reports.size(), 1) << tag;
        EXPECT_EQ(reports.takeFirst().result, InstallResult::Complete) << tag;
        EXPECT_FALSE(DownloadZipManager::isInstalled("3", tag)) << tag;
    }
    EXPECT_EQ(filesIn(book), FileContents({{"U1/png/a.png", "a"}, {"U2/b.png", "b"}}));

    // Markers that an earlier version of the game wrote there.
    FileUtil::removeFolder(book + "/U2");
    // Plain files now stand where the next two packs need folders, and both must be replaced for
    // the entries to be written.
    writeFile(book + "/JSON", "");
    writeFile(book + "/U2", "");
    EXPECT_EQ(install(makeZip({{"LevelSet.json", "new"}}), PackKind::Tables), InstallResult::Complete);
    EXPECT_EQ(install(makeZip({{"U2/"}, {"U2/b.png", "c"}})), InstallResult::Complete);
    EXPECT_EQ(
        filesIn(book),
        FileContents(
            {{"JSON/LevelSet.json", "new"}, {"JSON/v2", ""}, {"U1/png/a.png", "a"}, {"U2/b.png", "c"}, {"v2", ""}}));
}

// The update unpacks to 120,000 bytes and replaces 60,000 + 5, so it adds 59,995. With one byte
// less than that above the reserve it is refused and `b.png` keeps its old content; with that byte
// it goes through.
TEST_P(Install, UpdateNeedsRoomOnlyForWhatItAddsToTheFilesItReplaces)
{
    const QByteArray large(60'000, 'a');
    writeFile(book + "/U1/a.png", large);
    writeFile(book + "/U1/b.png", "small");
    const QByteArray update = makeZip({{"U1/a.png", large, false, true}, {"U1/b.png", large, false, true}});
    device.freeBytes = FileUtil::RESERVED_SPACE + large.size() - 5 - 1;
    EXPECT_EQ(install(update), InstallResult::UnzipError);
    EXPECT_EQ(readFile(book + "/U1/b.png"), "small");
    device.freeBytes += 1;
    EXPECT_EQ(install(update), InstallResult::Complete);
    EXPECT_TRUE(readFile(book + "/U1/b.png") == large);
}

// After two of three entries the exact value is 0.5 + 0.5 * 2/3 = 5/6. The background path rounds
// the 66.7% up to 67 first, which gives 0.5 + 0.67/2 = 0.835. Three entries are used because
// quarters would come out the same on both paths.
TEST_P(Install, OnlyTheBackgroundPathReportsInWholePercents)
{
    install(makeZip({{"a"}, {"b"}, {"c"}}));
    EXPECT_DOUBLE_EQ(progress[InstallPhase::Unzip].value(1), GetParam() == UnzipPath::Background ? 0.835 : 5.0 / 6);
}

TEST_P(Install, ForcedTablePackReplacesTheWholeTableFolder)
{
    // This marker belongs to the media pack. Tables keep their own in `JSON`, so the equal tag
    // must not make the table pack look installed.
    writeFile(book + "/v2", "");
    writeFile(book + "/JSON/Grouping.json", "old");
    EXPECT_EQ(install(makeZip({{"LevelSet.json", "new"}}), PackKind::Tables), InstallResult::Complete);
    EXPECT_EQ(filesIn(book), FileContents({{"JSON/LevelSet.json", "new"}, {"JSON/v2", ""}, {"v2", ""}}));
    EXPECT_EQ(reports[0].targetDir, book + "/JSON");
}

// A folder entry empties that folder of old files, wherever it stands in the zip: `U1/png/` comes
// after `a.png`, which must survive while `stale.png` goes. `U3` has no entry and keeps its file,
// and `./` must not empty the whole book. The link `up` is not made; otherwise `up/b.png` would be
// written through it into the parent folder.
TEST_P(Install, FolderEntryDeletesOldFilesButNoneOfThisZipAndLinksAreNotMade)
{
    for (const char *old : {"/U1/png/stale.png", "/U2/stale.png", "/U3/kept.png"})
        writeFile(book + old, "old");
    const QByteArray zip =
        makeZip({{"U1/png/a.png", "a"}, {"U1/png/"}, {"U1/"}, {"U2/"}, {"./"}, {"up", "..", true}, {"up/b.png", "b"}});
    EXPECT_EQ(install(zip), InstallResult::Complete);
    EXPECT_THAT(filesIn(config->dataDir()).keys(),
                ElementsAre("Book3/U1/png/a.png", "Book3/U3/kept.png", "Book3/up/b.png", "Book3/v2"));
}

TEST_P(Install, HostileOrBrokenZipTouchesNothingOutsideAndGetsNoMarker)
{
    // `Book31` begins with `Book3`, so a check that merely compares the start of the path would
    // take the neighbour for a part of the book.
    const QString neighbour = config->bookDir("31");
    writeFile(neighbour + "/mine", "mine");
    const QByteArray whole = makeZip({{"a.png", "the original"}});
    const QByteArray zips[] = {
        makeZip({{"../Book31/mine", "evil"}}),
        makeZip({{"U1\\..\\..\\Book31\\mine", "evil"}}),
        makeZip({{neighbour.toUtf8() + "/mine", "evil"}}),
        makeZip({{"../Book31/"}}),
        makeZip({{"U1/../../"}}),
        makeZip({{".", "evil"}}),
        whole.chopped(30),
        QByteArray(whole).replace("original", "tampered"),
        "<html>Please sign in to the Wi-Fi</html>",
        "",
    };
    for (int index = 0; const QByteArray &zip : zips) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(install(zip), InstallResult::UnzipError);
        // The refused zip itself stays in the temporary folder. The comparison covers the whole
        // data folder, so a marker or a stray file in `Book3` would show up as well.
        EXPECT_EQ(filesIn(config->dataDir()), FileContents({{"Book31/mine", "mine"}, {"temp/pack.zip", zip}}));
    }
}

// Each refusal leaves its own zip behind and clears out whatever was there before, so three failed
// logins occupy the room of one. The name is part of the served bytes to tell the packs apart. A
// successful install leaves the folder empty.
TEST_P(Install, OnlyTheLastRefusedPackStaysInTheTemporaryFolder)
{
    const QString temp = config->dataDir() + "/temp";
    // As an earlier version left them: refused packs, an unfinished download and a folder.
    writeFile(temp + "/old-1.zip", "refused");
    writeFile(temp + "/old-2.zip.part", "unfinished");
    writeFile(temp + "/folder/file", "");
    for (int login = 1; login <= 3; ++login) {
        SCOPED_TRACE(login);
        const QString name = QString("media-v%1.zip").arg(login);
        served = "<html>Please sign in to the Wi-Fi</html>" + name.toUtf8();
        reports.clear();
        queuePack("3", "https://school.test/" + name, "v2");
        clock.advance(1min);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0].result, InstallResult::UnzipError);
        EXPECT_EQ(filesIn(temp), FileContents({{name, served}}));
    }
    EXPECT_EQ(install(makeZip({{"a.png", "a"}})), InstallResult::Complete);
    EXPECT_TRUE(QDir(temp).isEmpty());
}

TEST_P(Install, TheLaunchLeavesOnlyTheLastWholeDownload)
{
    const QString temp = config->dataDir() + "/temp";
    const auto writeAged = [&](const QString &name, int age) {
        writeFile(temp + '/' + name, name.toUtf8());
        // The file time can only be set on an open file, and `ReadWrite` opens it without emptying
        // it.
        QFile file(temp + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
    };
    // The partial download is the newest entry at 100 seconds, but it is not whole, so
    // `refused.zip` at 200 wins over `older.zip` at 300. Hidden files and folders go too.
    writeAged("older.zip", 300);
    writeAged("refused.zip", 200);
    writeAged("killed.zip.part", 100);
    writeAged(".older", 400);
    writeFile(temp + "/folder/file", "");
    DownloadZipManager::removeLeftovers();
    EXPECT_EQ(filesIn(temp), FileContents({{"refused.zip", "refused.zip"}}));
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"refused.zip"});

    QFile::remove(temp + "/refused.zip");
    writeFile(temp + "/killed.zip.part", "unfinished");
    DownloadZipManager::removeLeftovers();
    EXPECT_TRUE(QDir(temp).isEmpty());
    // Called once more on an empty folder, where there is nothing to choose from.
    DownloadZipManager::removeLeftovers();
}

TEST_P(Install, ZipThatWouldFillTheDiskOrSharesBytesIsRefusedBeforeAnythingIsWritten)
{
    const FileContents before{{"JSON/Grouping.json", "old"}, {"U1/old.png", "old"}};
    for (const auto &[path, bytes] : before.asKeyValueRange())
        writeFile(book + '/' + path, bytes);
    const QByteArray large(60'000, 'a');
    const QByteArray fillsUp = makeZip({{"U1/"}, {"U1/a.png", large, false, true}, {"U1/b.png", large, false, true}});
    // Two files of 60,000 bytes need 120,000, and one byte is lacking. The few bytes of old files
    // that the pack would delete are not counted as room, or this would already fit.
    device.freeBytes = FileUtil::RESERVED_SPACE + 2 * large.size() - 1;

    for (const QByteArray &zip : {fillsUp, overlappingZip({"U1/a.png", "U1/b.png", "U1/c.png"}, large)}) {
        for (const PackKind kind : {PackKind::Media, PackKind::Tables}) {
            SCOPED_TRACE(zip.size());
            EXPECT_EQ(install(zip, kind), InstallResult::UnzipError);
            // The old files must still be there, so the check has to come before the folder is
            // emptied and not only before the first write.
            EXPECT_EQ(filesIn(book), before);
        }
    }
    device.freeBytes += 1;
    EXPECT_EQ(install(fillsUp), InstallResult::Complete);
}

// The entry claims 10 bytes but unpacks to 300,000, so a check of the claimed sizes lets it pass.
// It has to be stopped while unpacking, and what was written by then removed.
TEST_P(Install, EntryThatHoldsMoreThanItClaimsIsCutOffAndRefused)
{
    EXPECT_EQ(install(zipClaiming("U1/a.png", QByteArray(300'000, 'a'), 10)), InstallResult::UnzipError);
    EXPECT_TRUE(filesIn(book).isEmpty());
}

TEST_P(Install, UnusableNamesAndAddressesAreRefusedUntried)
{
    // Two of the tags below point at these files, so a lookup that asked only whether the file
    // exists would call the pack installed.
    writeFile(config->dataDir() + "/outside", "");
    writeFile(book + "/U1/a", "");
    const FileContents before = filesIn(config->storageDir());
    const std::array<const char *, 3> packs[] = {
        {"", URL, "v2"},
        {"3/..", URL, "v2"},
        {"3", URL, ""},
        {"3", URL, ".."},
        {"3", URL, "../outside"},
        {"3", URL, "U1/a"},
        {"3", URL, "a\\b"},
        {"3", "http://school.test/", "v2"},
        {"3", "http://school.test/..", "v2"},
        {"3", "file:///etc/passwd", "v2"},
    };
    for (const auto &[level, url, tag] : packs) {
        SCOPED_TRACE(QStringList({level, url, tag}).join(' '));
        EXPECT_FALSE(DownloadZipManager::isInstalled(level, tag));
        // No clock is advanced, so the refusal has to be reported before the call returns.
        queuePack(level, url, tag);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports.takeFirst().result, InstallResult::DownloadFault);
    }
    EXPECT_TRUE(network.requests().isEmpty());
    EXPECT_EQ(filesIn(config->storageDir()), before);
}

TEST_P(Install, PacksRunInOrderPastAFailedOne)
{
    served = makeZip({{"a"}});
    // Three refused probes use up the tries of the first pack; the probes of the later packs get
    // through.
    network.fail(SentRequest::PROBE, Fault::refusal(), 3);
    installer.startDownload("1", DownloadJob::forPack(URL, "first"), PackKind::Media,
                            [this](const InstallReport &report) {
                                reports << report;
                                // Queued from within the report of the failed pack. It must line
                                // up behind `second`, which was already waiting, and starting a
                                // pack from inside a callback must not upset the queue.
                                queuePack("3", URL, "third");
                            });
    queuePack("2", URL, "second");
    clock.advance(1min);

    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0].result, InstallResult::DownloadFault);
    EXPECT_EQ(reports[0].targetDir, "");
    EXPECT_EQ(reports[1].po.crc32, "second");
    EXPECT_THAT(filesIn(config->dataDir()).keys(), ElementsAre("Book2/a", "Book2/second", "Book3/a", "Book3/third"));
}

// `GetParam` in the fixture picks the path, so each test above has to hold for both.
INSTANTIATE_TEST_SUITE_P(Unzip, Install, testing::Values(UnzipPath::OnTheSpot, UnzipPath::Background));

} // namespace
