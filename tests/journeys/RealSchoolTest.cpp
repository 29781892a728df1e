#include "journeys/RealSchool.h"
#include "lexorin/file/FileUtil.h"
#include "lexorin/webservice/RESTfulService.h"
#include "lexorin/webservice/Wire.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"
#include "support/ZipBytes.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStorageInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// The files other than the store's that this process has open for writing in `folder` or below, deleted ones too.
QStringList openFilesBesideTheStore(const QString &folder)
{
    QStringList open;
    for (const QString &handle : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System)) {
        std::array<char, 4096> link{};
        const ssize_t length = readlink(qPrintable("/proc/self/fd/" + handle), link.data(), link.size() - 1);
        const QString target = QString::fromLocal8Bit(link.data(), std::max<ssize_t>(length, 0));
        const QByteArray flags = readFile("/proc/self/fdinfo/" + handle).split('\n').value(1).split('\t').value(1);
        const bool writes = (flags.toInt(nullptr, 8) & O_ACCMODE) != O_RDONLY;
        if (writes && target.startsWith(folder + '/') && !target.startsWith(folder + "/HalbrookLexorin.sqlite"))
            open << target;
    }
    return open;
}

/// Fills the file system of `folder` until only the MiB that LEXORIN_LEAVE_FREE_MIB names are left, if it is set.
void leaveLittleRoom(const QString &folder)
{
    bool isSet = false;
    const qint64 leave = qEnvironmentVariableIntValue("LEXORIN_LEAVE_FREE_MIB", &isSet) * (qint64(1) << 20);
    if (!isSet) return;
    QFile ballast(folder + "/ballast");
    ASSERT_TRUE(ballast.open(QIODevice::WriteOnly));
    const qint64 available = QStorageInfo(folder).bytesAvailable();
    ASSERT_GT(available, leave);
    ASSERT_EQ(posix_fallocate(ballast.handle(), 0, available - leave), 0);
    ballast.close();
    std::cout << "left " << (QStorageInfo(folder).bytesAvailable() >> 20) << " MiB free\n";
}

TEST_F(RealSchool, NewPupilGetsFromTheLogInButtonToTheLevelGrid)
{
    startSchool();
    logInAndAcceptTheDownload();
    await("DailyCheckStatusBox");
    tap("BTN-WEEKLY-CLOSE");
    tap("BTN-BOOK1");

    EXPECT_TRUE(await("level:0").isEnabled());
    EXPECT_FALSE(await("level:1").isEnabled());
    SOManager &store = SOManager::instance();
    EXPECT_EQ(store.book(1).levelSize, 18);
    EXPECT_EQ(store.book(2).levelSize, 8);
    EXPECT_EQ(store.currentWeekTable()->total_zt, 5);
    const VocabularyWord word = store.book(2).words.value(0);
    EXPECT_TRUE(QFile::exists(AppConfig::instance().parseMP3Path("2", word.text("Unit"), word.text("Sound"))));
}

// Pictures that no screen shows are let go and decoded again, never put on the disk, which a tablet may have nearly
// filled with books: the pupil's records need what room is left. The school's tokens are long, as some are, and go
// back in a header of every request.
TEST_F(RealSchool, LevelPlayedIsStoredAndReachesTheSchoolWhileNothingIsWrittenForPictures)
{
    extraSchoolSettings = "tokenLength=6000\n";
    startSchool();
    logInAndAcceptTheDownload();
    await("DailyCheckStatusBox");
    tap("BTN-WEEKLY-CLOSE");
    tap("BTN-BOOK1");
    const QString storage = folder.filePath("storage");
    leaveLittleRoom(folder.path());
    const QStringList before = filesIn(storage).keys();
    tap("level:0");

    playOut([&] {
        EXPECT_THAT(openFilesBesideTheStore(storage), testing::IsEmpty());
        EXPECT_FALSE(AssetManager::holds("BTN-LEVEL1-1-0")) << "the level grid's pictures wait in no file";
    });
    const auto sent = [] {
        const WaitUpload &pending = SOManager::instance().waitUpload().at("amy001");
        return pending.tempUsageHistory.isEmpty() && pending.UsageHistory.isEmpty() && pending.LevelDetail.empty();
    };
    ASSERT_TRUE(QTest::qWaitFor(sent, 60'000));
    EXPECT_EQ(filesIn(storage).keys(), before) << "a level changes only the store";
    EXPECT_THAT(openFilesBesideTheStore(storage), testing::IsEmpty());
    EXPECT_TRUE(SOManager::instance().selectedLearnData().bestscore.contains(0)) << "the first level, from 0";
    const QJsonObject records = QJsonDocument::fromJson(readFile(folder.filePath("records.json"))).object();
    EXPECT_EQ(records["amy001"]["detail"].toArray().size(), 1);
}

TEST_F(RealSchool, TokenLongerThanARequestHeaderTakesEndsTheLogInInTheNetworkNotice)
{
    extraSchoolSettings = "tokenLength=" + QByteArray::number(Wire::Longest::TOKEN + 1) + '\n';
    startSchool();
    fillInTheForm();
    tap("BTN-LOGIN");
    EXPECT_NO_THROW(awaitNetworkNotice(120'000, true));
}

TEST_F(RealSchool, EndlessPackStopsAtTheRoomOnDiskWithoutFillingTheMemory)
{
    constexpr qint64 ROOM = qint64(512) << 20;
    device.freeBytes = FileUtil::RESERVED_SPACE + ROOM;
    startSchool({"--endless-packs"});
    logInAndAcceptTheDownload();

    MemoryGauge::restartPeak();
    const qint64 before = MemoryGauge::held();
    awaitNetworkNotice();
    const qint64 growth = MemoryGauge::peak() - before;
    std::cout << "the peak " << MemoryGauge::counts() << " grew by " << growth << " bytes while the download ran\n";
    EXPECT_LT(growth, ROOM / 8);
    EXPECT_EQ(filesIn(dataDir()), FileContents({{".nomedia", ""}}));
}

TEST_F(RealSchool, PackWhoseEntriesShareTheirBytesIsRefusedAndWritesNothing)
{
    const QString books = folder.filePath("books");
    for (const char *pack : {"Book1-tables.zip", "Book2-tables.zip", "Book2-media.zip"})
        writeFile(books + '/' + pack, readFile(LEXORIN_BIN_DIR "/school/" + QString(pack)));
    QStringList names;
    for (int entry = 0; entry < 200; ++entry)
        names << QString("U1/png/%1.png").arg(entry);
    const QByteArray overlapping = overlappingZip(names, QByteArray(1000, 'p'));
    writeFile(books + "/Book1-media.zip", overlapping);
    startSchool({"--books", books});
    logInAndAcceptTheDownload();

    awaitNetworkNotice();
    EXPECT_EQ(filesIn(dataDir()), FileContents({{".nomedia", ""}, {"temp/Book1-media.zip", overlapping}}));
}

/// The answer so far, the piece in hand and what the socket holds, 1 MiB at most. The live heap counts a block at the
/// size that was asked for, which Qt rounds up to a power of two, and the sanitizer copies every block that grows. So
/// when the answer reaches its 16 MiB, its block of 32 and the one of 16 that it outgrew count at once, with the piece
/// in hand and the copy that the sanitizer makes of them.
constexpr qint64 MOST_AN_ANSWER_HOLDS = (MemoryGauge::COUNTS_LIVE_HEAP ? 6 : 3) * RESTfulService::LARGEST_ANSWER;

/// What a try may take from the socket: the answer's bound, the piece that passes it and what the socket holds.
constexpr qint64 MOST_A_TRY_READS = RESTfulService::LARGEST_ANSWER + (2 << 20);

TEST_F(RealSchool, LogInAnswerOfAGibibyteEndsInTheNetworkNoticeWithFlatMemory)
{
    const Tries tries = logInAgainstAnswersPaddedWith(QString::number(1 << 30));
    EXPECT_LT(tries.peakGrowth, MOST_AN_ANSWER_HOLDS);
    EXPECT_LT(tries.read, 3 * MOST_A_TRY_READS);
}

TEST_F(RealSchool, EndlessLogInAnswerEndsInTheNetworkNoticeWithFlatMemory)
{
    const Tries tries = logInAgainstAnswersPaddedWith("endless");
    EXPECT_LT(tries.peakGrowth, MOST_AN_ANSWER_HOLDS);
    EXPECT_LT(tries.read, 3 * MOST_A_TRY_READS);
}

// One chunk that claims more than any answer holds is read as far as any other answer, whatever the socket could give.
TEST_F(RealSchool, ChunkedLogInAnswerIsReadNoFurtherThanAnyOther)
{
    constexpr qint64 MIB = 1 << 20;
    const Tries tries = logInAgainstAnswersPaddedWith("chunked");
    EXPECT_LT(tries.peakGrowth, MOST_AN_ANSWER_HOLDS);
    EXPECT_LT(tries.read, 3 * MOST_A_TRY_READS);
    EXPECT_LT(tries.peak, 200 * MIB);
}

// A week table's check-in field holds seven marks. One of millions is a broken field: it is neither kept nor sent back.
TEST_F(RealSchool, WeekTableWhoseCheckInFieldIsMillionsLongLeavesTheMemoryAndTheStoreAlone)
{
    constexpr qint64 LENGTH = 15'000'000;
    constexpr qint64 MIB = 1 << 20;
    windowSize = {450, 800};
    MemoryGauge::restartPeak();
    startSchool({"--stretched-field", "getWeekTable.user_login=" + QString::number(LENGTH)});
    logInAndAcceptTheDownload();
    await("BTN-BOOK1");

    const qint64 peak = MemoryGauge::peak();
    qint64 stored = 0;
    for (const QFileInfo &file : QDir(folder.filePath("storage")).entryInfoList({"*.sqlite*"}, QDir::Files))
        stored += file.size();
    std::cout << "the peak " << MemoryGauge::counts() << " was " << peak / MIB << " MiB, " << MemoryGauge::held() / MIB
              << " MiB held after; the store holds " << stored << " bytes, the largest request had "
              << network.largestRequest << '\n';
    EXPECT_LT(peak, 250 * MIB);
    EXPECT_LT(stored, LENGTH / 4);
    EXPECT_LT(network.largestRequest, LENGTH / 100);
    EXPECT_TRUE(SOManager::instance().currentWeekTable()->user_login.isEmpty());
}

/// Lists of answers within their 16 MiB crowded with many small items ("COMMAND.LIST.FIELD=COUNT"): copies of the
/// pupil's first book, overview row or detail row.
class RealSchoolCrowd : public RealSchool, public testing::WithParamInterface<const char *> {};

// A school has a handful of books and a pupil's records some hundreds of rows. Lists a hundred times longer are a
// broken answer: nothing of it is built in memory, fetched or stored, and the pupil is told that the network is poor.
TEST_P(RealSchoolCrowd, LogInEndsInTheNetworkNoticeWithTheMemoryAndTheStoreAlone)
{
    constexpr qint64 KIB = 1 << 10;
    windowSize = {450, 800};
    writeFile(folder.filePath("records.json"),
              R"({"amy001": {"overview": [{"level_indx": 1, "level_data": 1}],
                             "detail": [{"level_indx": 1, "game_indx": 1, "score": 100, "rate": 0.5}]}})");
    startSchool({"--crowded-list", GetParam()});
    fillInTheForm();
    MemoryGauge::restartPeak();
    const qint64 before = MemoryGauge::held();
    tap("BTN-LOGIN");
    await("DialogBox");

    const qint64 peak = MemoryGauge::peak();
    qint64 stored = 0;
    for (const QFileInfo &file : QDir(folder.filePath("storage")).entryInfoList({"*.sqlite*"}, QDir::Files))
        stored += file.size();
    std::cout << GetParam() << ": " << MemoryGauge::counts() << ' ' << before / KIB << " KiB before the tap, at most "
              << peak / KIB << " KiB, " << MemoryGauge::held() / KIB << " KiB after; the store holds " << stored / KIB
              << " KiB\n";
    EXPECT_EQ(DialogBox::instance().text(), Notice::netFailure().text);
    // What is left is the cost of one long text: the rows come as a JSON text, which Qt holds once as it came and
    // once in 16-bit units when it is read.
    EXPECT_LT(peak - before, 8 * RESTfulService::LARGEST_ANSWER);
    EXPECT_LT(stored, 1 << 20);
}

INSTANTIATE_TEST_SUITE_P(RealSchool, RealSchoolCrowd,
                         testing::Values("Login.result.level_indx=80000", "LevelOverview.resp_data.level_indx=380000",
                                         "LevelDetail.resp_data.game_indx=240000"));

/// Paces of packs that trickle: bytes every so many milliseconds.
class TricklingPack : public RealSchool, public testing::WithParamInterface<const char *> {};

TEST_P(TricklingPack, EndsInTheNetworkNoticeWithinThreeMinutes)
{
    startSchool({"--pack-pace", GetParam()});
    logInAndAcceptTheDownload();
    QElapsedTimer waited;
    waited.start();
    awaitNetworkNotice(240'000);
    std::cout << "the notice came after " << waited.elapsed() / 1000 << " s\n";
    EXPECT_LT(waited.elapsed(), 180'000);
    EXPECT_EQ(filesIn(dataDir()), FileContents({{".nomedia", ""}}));
}

INSTANTIATE_TEST_SUITE_P(RealSchool, TricklingPack, testing::Values("1/3000", "1024/1000"));

TEST_F(RealSchool, PackThatComesAtTwentyKibibytesASecondInstalls)
{
    const QString books = folder.filePath("books");
    for (const char *pack : {"Book1-tables.zip", "Book2-tables.zip"})
        writeFile(books + '/' + pack, readFile(LEXORIN_BIN_DIR "/school/" + QString(pack)));
    // Small packs, so that the test is short: what counts is the pace.
    for (const char *pack : {"Book1-media.zip", "Book2-media.zip"})
        writeFile(books + '/' + pack, makeZip({{"U1/png/a.png", QByteArray(60'000, 'p')}}));
    startSchool({"--books", books, "--pack-pace", "2048/100"});
    logInAndAcceptTheDownload();
    await("DailyCheckStatusBox");
    EXPECT_EQ(readFile(AppConfig::instance().bookDir("2") + "/U1/png/a.png"), QByteArray(60'000, 'p'));
    EXPECT_TRUE(filesIn(dataDir() + "/temp").isEmpty());
}

} // namespace
