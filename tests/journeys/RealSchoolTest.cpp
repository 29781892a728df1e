#include "journeys/RealSchool.h"
#include "lexorin/file/FileUtil.h"
#include "support/Printers.h"
#include "support/ZipBytes.h"

namespace {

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

TEST_F(RealSchool, EndlessPackStopsAtTheRoomOnDiskWithoutFillingTheMemory)
{
    constexpr qint64 ROOM = qint64(512) << 20;
    device.freeBytes = FileUtil::RESERVED_SPACE + ROOM;
    startSchool({"--endless-packs"});
    logInAndAcceptTheDownload();

    // The peak is counted afresh from here.
    writeFile("/proc/self/clear_refs", "5");
    const qint64 before = memoryFigure("VmRSS");
    awaitNetworkNotice();
    const qint64 growth = memoryFigure("VmHWM") - before;
    std::cout << "peak memory grew by " << (growth >> 20) << " MiB while the download ran\n";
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

} // namespace
