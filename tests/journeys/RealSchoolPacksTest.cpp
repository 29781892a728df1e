#include "journeys/RealSchool.h"
#include "platform/zip/ZipReader.h"
#include "support/OnePng.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"
#include "support/ZipBytes.h"

#include <QElapsedTimer>

#include <iostream>

namespace {

constexpr qint64 MIB = 1 << 20;

qint64 bytesBelow(const QString &folder)
{
    qint64 total = 0;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        total += QFileInfo(file.next()).size();
    return total;
}

QString samplePack(const QString &name)
{
    return LEXORIN_BIN_DIR "/school/" + name;
}

QList<std::pair<QString, QByteArray>> entriesOf(const QString &zipPath)
{
    const auto zip = ZipReader::open(zipPath);
    if (!zip) throw std::runtime_error("cannot read " + zipPath.toStdString());
    QList<std::pair<QString, QByteArray>> entries;
    for (qsizetype index = 0; index < zip->entries().size(); ++index)
        entries.append({zip->entries()[index].name, zip->read(index).value()});
    return entries;
}

/// Sample book 1 as a school might make it over, on packs of the test's own making.
class RealSchoolPacks : public RealSchool {
protected:
    void SetUp() override
    {
        for (const char *pack : {"Book1-tables.zip", "Book1-media.zip", "Book2-tables.zip", "Book2-media.zip"})
            writeFile(books.filePath(pack), readFile(samplePack(pack)));
    }

    void servePack(const QString &name, const QByteArray &zip) { writeFile(books.filePath(name), zip); }

    void logInToTheBookMenu()
    {
        MemoryGauge::restartPeak();
        startSchool({"--books", books.path()});
        logInAndAcceptTheDownload();
        await("DailyCheckStatusBox");
        tap("BTN-WEEKLY-CLOSE");
        await("BTN-BOOK1");
    }

    void report(const std::string &what) const
    {
        std::cout << what << ": peak " << MemoryGauge::counts() << ' ' << MemoryGauge::peak() / MIB << " MiB, storage "
                  << bytesBelow(folder.filePath("storage")) / MIB << " MiB\n";
    }

    /// The trophy board, opened and closed, and how long each took.
    static void openAndCloseTheTrophyBoard(const std::function<void()> &shown)
    {
        QElapsedTimer timer;
        timer.start();
        tap("BTN-SCHEDULE");
        await("goldCount");
        const qint64 openMs = timer.restart();
        shown();
        tap("BTN-BACK");
        await("BTN-BOOK1");
        std::cout << "the trophy board opened in " << openMs << " ms and closed in " << timer.elapsed() << " ms\n";
    }

    QTemporaryDir books;
};

class RealSchoolLayouts : public RealSchoolPacks, public testing::WithParamInterface<ZipLayout> {};

TEST_P(RealSchoolLayouts, PackZippedByAnOrdinaryArchiverInstalls)
{
    for (const char *pack : {"Book1-tables.zip", "Book1-media.zip"})
        servePack(pack, zipLaidOut(GetParam(), entriesOf(samplePack(pack))));
    logInToTheBookMenu();

    EXPECT_EQ(SOManager::instance().book(1).levelSize, 18);
    for (const auto &[name, content] : entriesOf(samplePack("Book1-media.zip")))
        EXPECT_TRUE(name.endsWith('/') || QFileInfo(dataDir() + "/Book1/" + name).size() == content.size()) << name;
    report("layout " + std::to_string(int(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Archivers, RealSchoolLayouts,
                         testing::Values(ZipLayout::SizesAfterData, ZipLayout::CompressedSizeAfterData,
                                         ZipLayout::Zip64Everywhere));

TEST_F(RealSchoolPacks, PicturesOfThirtyThousandPixelsASideLeaveTheMemoryAlone)
{
    // As small in the pack as such a picture is, and as large decoded: 3.4 GiB.
    const qsizetype packed = [this] {
        const QByteArray huge = onePng(30'000, 30'000);
        QList<ZipItem> media;
        for (const auto &[name, content] : entriesOf(samplePack("Book1-media.zip")))
            media.append({name.toUtf8(), name.startsWith("U1/png/") ? huge : content});
        servePack("Book1-media.zip", makeZip(media));
        return huge.size();
    }();
    logInToTheBookMenu();

    MemoryGauge::restartPeak();
    const qint64 before = MemoryGauge::held();
    tap("BTN-BOOK1");
    tap("level:0");
    await("picture");
    // The first question times out and the next one brings another picture.
    constexpr int QUIZ_MS = 20'000;
    QTest::qWait(QUIZ_MS);
    EXPECT_FALSE(await("picture").property("loaded").toBool());
    // One such picture decoded would be 3.4 GiB; the quiz's own sheets and clips take the rest.
    const qint64 peak = MemoryGauge::peak();
    EXPECT_LT(peak - before, 150 * MIB);
    EXPECT_LT(peak, 300 * MIB);
    std::cout << "the quiz raised the peak " << MemoryGauge::counts() << " from " << before << " bytes by "
              << peak - before << '\n';
    report("a quiz of pictures of " + std::to_string(packed >> 10) + " KiB in the pack");
}

/// Book 1's tables with a LevelSet of so many rows, of the few columns that a trophy needs.
QByteArray tablesWithLevels(int levels)
{
    QByteArray levelSet = R"({"header": ["Stage"], "dataset": [)";
    for (int level = 1; level <= levels; ++level)
        levelSet += "[\"" + QByteArray::number(level) + (level < levels ? "\"]," : "\"]]}");
    QList<ZipItem> tables;
    for (const auto &[name, content] : entriesOf(samplePack("Book1-tables.zip")))
        tables.append({name.toUtf8(), name == "LevelSet.json" ? levelSet : content, false, true});
    return makeZip(tables);
}

// A million rows pass the bound of a table's file, so the book is not imported and its board stays as it was.
TEST_F(RealSchoolPacks, LevelSetOfAMillionRowsIsNotImportedAndTheTrophyBoardAnswers)
{
    servePack("Book1-tables.zip", tablesWithLevels(1'000'000));
    logInToTheBookMenu();
    report("a book of a million levels refused");
    EXPECT_TRUE(SOManager::instance().book(1).limit.isEmpty());
    MemoryGauge::restartPeak();
    openAndCloseTheTrophyBoard([] { EXPECT_EQ(Player::find("goldCount")->property("text").toString(), "0/0"); });
    report("its trophy board");
}

TEST_F(RealSchoolPacks, BookOfManyLevelsWithinTheBoundLeavesTheTrophyBoardAnswering)
{
    constexpr int LEVELS = 300'000;
    servePack("Book1-tables.zip", tablesWithLevels(LEVELS));
    logInToTheBookMenu();
    ASSERT_EQ(SOManager::instance().book(1).levelSize, LEVELS);
    report("a book of 300,000 levels imported");

    MemoryGauge::restartPeak();
    openAndCloseTheTrophyBoard([] {
        EXPECT_EQ(Player::find("goldCount")->property("text").toString(), "0/300000");
        EXPECT_TRUE(Player::find("cup:150000"));
        EXPECT_FALSE(Player::find("cup:100"));
    });
    report("the trophy board of 300,000 levels");
}

TEST_F(RealSchoolPacks, TableAboveTheBoundIsNotImportedAndItsFilesGo)
{
    {
        // A sound table, then more blanks than the game reads.
        QList<ZipItem> tables;
        for (const auto &[name, content] : entriesOf(samplePack("Book1-tables.zip")))
            tables.append({name.toUtf8(), name == "Vocabulary.json" ? content + QByteArray(256 * MIB, ' ') : content,
                           false, true});
        servePack("Book1-tables.zip", makeZip(tables));
    }
    logInToTheBookMenu();

    EXPECT_TRUE(SOManager::instance().book(1).words.isEmpty());
    EXPECT_EQ(SOManager::instance().book(2).levelSize, 8);
    EXPECT_FALSE(QFile::exists(dataDir() + "/Book1/JSON"));
    report("a table of 256 MiB refused");
}

} // namespace
