#include "journeys/RealSchool.h"
#include "platform/display/asset/Atlas.h"
#include "platform/zip/ZipReader.h"
#include "support/OneJpeg.h"
#include "support/OnePng.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"
#include "support/ZipBytes.h"

#include <QElapsedTimer>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sys/stat.h>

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
    // With a picture that a teacher named in Chinese beside the book's own.
    auto media = entriesOf(samplePack("Book1-media.zip"));
    media.append({"U1/png/小貓.png", onePng(8, 8)});
    servePack("Book1-tables.zip", zipLaidOut(GetParam(), entriesOf(samplePack("Book1-tables.zip"))));
    servePack("Book1-media.zip", zipLaidOut(GetParam(), media));
    logInToTheBookMenu();

    EXPECT_EQ(SOManager::instance().book(1).levelSize, 18);
    for (const auto &[name, content] : media)
        EXPECT_TRUE(name.endsWith('/') || QFileInfo(dataDir() + "/Book1/" + name).size() == content.size()) << name;
    report("layout " + std::to_string(int(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Archivers, RealSchoolLayouts,
                         testing::Values(ZipLayout::SizesAfterData, ZipLayout::CompressedSizeAfterData,
                                         ZipLayout::Zip64Everywhere, ZipLayout::CodePageNamesWithUnicodePaths));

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

/// Book 1's tables with its first level made of questions of sound to picture, whose four options are pictures of its
/// first unit.
QByteArray tablesWithPicturesToChooseFirst()
{
    QList<ZipItem> tables;
    for (const auto &[name, content] : entriesOf(samplePack("Book1-tables.zip"))) {
        if (name != "LevelSet.json") {
            tables.append({name.toUtf8(), content});
            continue;
        }
        QJsonObject levelSet = QJsonDocument::fromJson(content).object();
        const qsizetype type = levelSet["header"].toArray().toVariantList().indexOf("Type");
        QJsonArray rows = levelSet["dataset"].toArray();
        QJsonArray first = rows[0].toArray();
        first[type] = "SoundToPicture";
        rows[0] = first;
        levelSet["dataset"] = rows;
        tables.append({name.toUtf8(), QJsonDocument(levelSet).toJson()});
    }
    return makeZip(tables);
}

/// The memory of a quiz whose pictures are all one file.
struct QuizMemory {
    qint64 before = 0, held = 0, peak = 0;
};

class RealSchoolPictures : public RealSchoolPacks {
protected:
    /// Book 1 with `picture` for every picture of its first unit, and a first level of questions of four pictures.
    void servePictures(const QByteArray &picture, QSize window = {450, 800})
    {
        QList<ZipItem> media;
        for (const auto &[name, content] : entriesOf(samplePack("Book1-media.zip")))
            media.append({name.toUtf8(), name.startsWith("U1/png/") ? picture : content});
        servePack("Book1-media.zip", makeZip(media));
        servePack("Book1-tables.zip", tablesWithPicturesToChooseFirst());
        windowSize = window;
        logInToTheBookMenu();
    }

    /// Plays the first level, each question once its four pictures have come.
    QuizMemory playWithEveryPicture()
    {
        QuizMemory memory;
        MemoryGauge::restartPeak();
        memory.before = MemoryGauge::held();
        tap("BTN-BOOK1");
        tap("level:0");
        int questions = 0;
        qint64 slowestMs = 0;
        playOut([&] {
            constexpr int PATIENCE_MS = 60'000;
            QElapsedTimer loading;
            loading.start();
            const auto option = [](int slot) { return Player::find("optionPicture:" + QString::number(slot)); };
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (int slot = 0; slot < 4; ++slot)
                        if (!option(slot) || !option(slot)->property("loaded").toBool()) return false;
                    return true;
                },
                PATIENCE_MS));
            slowestMs = std::max(slowestMs, loading.elapsed());
            // Pictures in square boxes, at the stage's pixels.
            const QQuickItem &box = *option(0);
            const double pixelsPerUnit = box.mapRectToScene({0, 0, 1, 1}).width();
            const QSize heldPixels = box.property("heldPixels").toSize();
            EXPECT_TRUE(heldPixels.isValid() && heldPixels.width() <= std::ceil(box.width() * pixelsPerUnit))
                << heldPixels.width() << " x " << heldPixels.height();
            memory.held = std::max(memory.held, MemoryGauge::held());
            ++questions;
        });
        memory.peak = MemoryGauge::peak();
        std::cout << "over " << questions << " questions of four pictures: " << MemoryGauge::counts() << ' '
                  << memory.before / MIB << " MiB before, at most " << memory.held / MIB
                  << " MiB while they were shown, a peak of " << memory.peak / MIB
                  << " MiB; the slowest question showed its pictures " << slowestMs << " ms after its options\n";
        EXPECT_EQ(questions, 8);
        return memory;
    }
};

TEST_F(RealSchoolPictures, QuizOfFourDeepPicturesToAQuestionHoldsThemAtTheSizeTheyAreDrawn)
{
    // 16 bits a channel: 128 MiB each as its reader decodes it, from a few hundred kilobytes in the pack.
    servePictures(onePng(4096, 4096, 16));
    const QuizMemory memory = playWithEveryPicture();
    // One decode of such a picture at a time fits in the budget of decodes in flight, and each is then held at a few
    // hundred pixels a side; the quiz's own sheets and clips take the rest.
    EXPECT_LT(memory.peak - memory.before, DECODING_BYTES);
    EXPECT_LT(memory.held - memory.before, 48 * MIB);
    EXPECT_LT(memory.peak, 250 * MIB);
    EXPECT_LT(memory.held, 150 * MIB);
    report("a quiz of four deep pictures to a question");
}

// Pictures crafted to keep their decoders busy, and one that a card gone wrong made a pipe that no one writes to: the
// game closed meanwhile ends at once, with no work left on its workers.
TEST_F(RealSchoolPictures, GameClosedWhileItsPicturesAreDecodedEndsAtOnce)
{
    servePictures(withEmptyScans(oneJpeg(64, 64, {.components = 1, .progressive = true}), {8000, 8000}, 100'000));
    const QString pipe = QDirIterator(dataDir() + "/Book1/U1/png", QDir::Files).next();
    ASSERT_TRUE(QFile::remove(pipe));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    tap("BTN-BOOK1");
    tap("level:0");
    await("optionPicture:0");
    QElapsedTimer timer;
    timer.start();
    Stage::instance().window().close();
    game.reset();
    EXPECT_TRUE(clock.finishWork(500ms)) << "a worker was still busy";
    std::cout << "the game ended " << timer.elapsed() << " ms after its window was closed\n";
}

/// A quiz whose pictures are all one file, shown in a window of a size.
struct PictureQuiz {
    const char *what;
    std::function<QByteArray()> picture;
    QSize window{450, 800};
};

std::ostream &operator<<(std::ostream &out, const PictureQuiz &quiz)
{
    return out << quiz.what << " at " << quiz.window.width() << " x " << quiz.window.height();
}

class RealSchoolPhotos : public RealSchoolPictures, public testing::WithParamInterface<PictureQuiz> {};

// A teacher's phone photos, whose decoder keeps every coefficient of each, whatever the size they are drawn at: 90 MiB
// in CMYK, 67 with the colour whole and 33 at half its resolution, what the decodes in flight hold together beside
// the game's own. Photos of flat colours leave more of that room to their decoders than their files; arithmetic-coded
// files whose frames say that they are far larger than their data make their decoders fill in the rest, as large as a
// real photo's.
TEST_P(RealSchoolPhotos, QuizOfFourProgressivePhotosToAQuestionKeepsThePeakDown)
{
    servePictures(GetParam().picture(), GetParam().window);
    const QuizMemory memory = playWithEveryPicture();
    EXPECT_LT(memory.peak - memory.before, DECODING_BYTES);
    EXPECT_LT(memory.peak, 250 * MIB);
    EXPECT_LT(memory.held, 150 * MIB);
    report("a quiz of four " + std::string(GetParam().what) + " to a question");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RealSchoolPhotos,
    testing::Values(
        PictureQuiz{"photos in CMYK",
                    [] { return oneJpeg(4000, 3000, {.components = 4, .progressive = true, .grainy = true}); }},
        PictureQuiz{"photos of flat colours in CMYK",
                    [] { return oneJpeg(4000, 3000, {.components = 4, .progressive = true}); }},
        PictureQuiz{"photos with the colour whole",
                    [] { return oneJpeg(4000, 3000, {.subsampled = false, .progressive = true, .grainy = true}); }},
        PictureQuiz{"photos", [] { return oneJpeg(4000, 3000, {.progressive = true, .grainy = true}); }, {720, 1280}},
        PictureQuiz{"grey pictures that say they are 8000 pixels a side",
                    [] {
                        return withFrame(oneJpeg(64, 64, {.components = 1, .arithmetic = true}), {8000, 8000});
                    }}),
    [](const testing::TestParamInfo<PictureQuiz> &info) { return std::to_string(info.index); });

// Pictures that are decoded one at a time, answered before they come: those that the quiz no longer shows leave the
// queue, and the grid's own sheets come back within the second that the grid waits for them.
TEST_F(RealSchoolPictures, QuizOfDeepPicturesAnsweredQuicklyAndLeftGivesTheGridBackWhole)
{
    servePictures(onePng(4096, 4096, 16));
    tap("BTN-BOOK1");
    tap("level:0");
    constexpr int PATIENCE_MS = 60'000;
    for (int question = 0; question < 6; ++question) {
        ASSERT_TRUE(QTest::qWaitFor([] { return Player::find("option:0") && Player::find("option:0")->isEnabled(); },
                                    PATIENCE_MS));
        tap("option:0");
    }
    tap("BTN-STOP");
    tap("BTN-EXIT");
    ASSERT_TRUE(QTest::qWaitFor([] { return Player::screenName() == "LevelMenu"; }, PATIENCE_MS));
    EXPECT_TRUE(AssetManager::holds("BTN-LEVEL1-1-0")) << "the grid was shown without its pictures";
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
