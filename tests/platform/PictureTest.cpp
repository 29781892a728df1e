#include "platform/clock/SystemClock.h"
#include "platform/display/asset/Atlas.h"
#include "platform/display/asset/DecodeQueue.h"
#include "platform/display/item/FilePicture.h"
#include "support/Files.h"
#include "support/ManualClock.h"
#include "support/MemoryGauge.h"
#include "support/OneJpeg.h"
#include "support/OnePng.h"
#include "support/Printers.h"

#include <QDir>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MIB = 1 << 20;

class Pictures : public testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        writeFile(folder.filePath(name), bytes);
        return folder.filePath(name);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(Pictures, JpegIsShownAsItsFileSaysItIsToBeSeen)
{
    // Stored 40 x 30, red on the left and blue on the right.
    const struct {
        int orientation;
        QSize units;
        QPoint red, blue;
    } cases[] = {
        {1, {40, 30}, {5, 15}, {35, 15}},
        {3, {40, 30}, {35, 15}, {5, 15}},
        // A phone held upright: the stored left comes to the top.
        {6, {30, 40}, {15, 5}, {15, 35}},
        {8, {30, 40}, {15, 35}, {15, 5}},
        // Mirrored, then turned a quarter: the stored left comes to the top too.
        {5, {30, 40}, {15, 5}, {15, 35}},
    };
    for (const auto &[orientation, units, red, blue] : cases) {
        SCOPED_TRACE(orientation);
        const QString path = write("photo.jpg", oneJpeg(40, 30, {.subsampled = false, .orientation = orientation}));
        const Texture picture = readFitted(path, QSize());
        EXPECT_EQ(picture.units, units);
        ASSERT_EQ(picture.pixels.size(), units);
        EXPECT_GT(picture.pixels.pixelColor(red).red(), 200);
        EXPECT_GT(picture.pixels.pixelColor(blue).blue(), 200);

        // Shrunk to a box as it is seen.
        EXPECT_EQ(readFitted(path, QSize(15, 15)).pixels.size(), units.scaled(15, 15, Qt::KeepAspectRatio));
    }
}

// A camera's notes come in markers of their own; a file of many holds no more than its bytes while its header is read.
TEST_F(Pictures, JpegOfManyNotesIsReadWithinItsOwnBytes)
{
    const QByteArray file = oneJpeg(40, 30, {.subsampled = false, .orientation = 6, .notes = 400});
    const QString path = write("photo.jpg", file);
    const qint64 before = MemoryGauge::held();
    MemoryGauge::restartPeak();
    const EncodedPicture picture = readPicture(path);
    const qint64 grown = MemoryGauge::peak() - before;
    EXPECT_EQ(picture.units(), QSize(30, 40)) << "the EXIF block after the notes";
    EXPECT_LT(grown, file.size() + 4 * MIB) << "of a file of " << file.size() << " bytes";
}

// What the decoder keeps hangs on the file's layout: a progressive photo keeps every coefficient, at any size.
TEST_F(Pictures, JpegDecodeIsChargedWhatItsDecoderHolds)
{
    const struct {
        const char *what;
        JpegMaking how;
    } cases[] = {
        {"baseline", {}},
        {"progressive", {.progressive = true}},
        {"progressive, colour whole", {.subsampled = false, .progressive = true}},
        {"progressive CMYK", {.components = 4, .progressive = true}},
        {"progressive grey", {.components = 1, .progressive = true}},
    };
    qint64 baseline = 0;
    for (const auto &[what, how] : cases) {
        SCOPED_TRACE(what);
        const QString path = write("photo.jpg", oneJpeg(4000, 3000, how));
        const DecodePlan plan = planDecode(readPicture(path), {200, 150});
        ASSERT_FALSE(plan.refused());
        if (!how.progressive) baseline = plan.bytes;

        const qint64 before = MemoryGauge::held();
        MemoryGauge::restartPeak();
        const Texture picture = readFitted(path, QSize(200, 200));
        const qint64 grown = MemoryGauge::peak() - before;
        ASSERT_EQ(picture.pixels.size(), QSize(200, 150));
        EXPECT_GT(picture.pixels.pixelColor(20, 75).red(), how.components == 1 ? -1 : 200);
        EXPECT_LE(grown, plan.bytes) << "it held more than it was charged";
        std::cout << what << ": charged " << plan.bytes / MIB << " MiB, held at most " << grown / MIB << " MiB ("
                  << MemoryGauge::counts() << ")\n";
    }
    const QString cmyk = write("photo.jpg", oneJpeg(4000, 3000, {.components = 4, .progressive = true}));
    EXPECT_GT(planDecode(readPicture(cmyk), {200, 150}).bytes, baseline + 90 * MIB)
        << "four components of coefficients, 500 x 375 blocks each";
}

TEST_F(Pictures, JpegIsRefusedByWhatItsDecodeHoldsAtTheSizeItIsDrawn)
{
    // A phone's photo of 48 million pixels, drawn small: decoded at an eighth of its size.
    const QString large = write("large.jpg", oneJpeg(8000, 6000));
    const Texture photo = readFitted(large, QSize(450, 450));
    EXPECT_EQ(photo.pixels.size(), QSize(8000, 6000).scaled(450, 450, Qt::KeepAspectRatio));
    EXPECT_EQ(photo.units, QSize(8000, 6000));

    // Progressive with its colour whole, the decoder's coefficients alone take 141 MiB of the 128 that one decode may.
    const QString progressive =
        write("progressive.jpg", oneJpeg(6000, 4000, {.subsampled = false, .progressive = true}));
    EXPECT_TRUE(planDecode(readPicture(progressive), {100, 100}).refused());
    EXPECT_TRUE(readFitted(progressive, QSize(100, 100)).isNull());
}

TEST_F(Pictures, AFileThatIsNotAPlainPictureIsNotRead)
{
    EXPECT_TRUE(readPicture(folder.path()).isNull()) << "a folder";
    EXPECT_TRUE(readPicture(write("empty.png", {})).isNull());
    EXPECT_TRUE(readPicture(write("text.png", "not a picture")).isNull());
    EXPECT_TRUE(readPicture(write("cut.jpg", oneJpeg(40, 30).left(2))).isNull());
    // Named for one format, made in another: its bytes decide.
    EXPECT_FALSE(readPicture(write("photo.png", oneJpeg(40, 30))).isNull());
    EXPECT_EQ(readFitted(write("picture.jpeg", onePng(40, 30)), QSize()).pixels.size(), QSize(40, 30));
    const QString fifo = folder.filePath("fifo.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opened for writing, so that the read does not wait for a writer.
    const int writer = open(QFile::encodeName(fifo).constData(), O_RDWR);
    EXPECT_TRUE(readPicture(fifo).isNull()) << "a pipe";
    close(writer);
}

namespace {

/// Decodes asked of the queue with the manual clock, each counted as it is decoded.
class Queue : public testing::Test {
protected:
    DecodeQueue::Request ask(const QString &path, int *decoded)
    {
        return DecodeQueue::decode(
            path, {},
            [decoded](const EncodedPicture &picture, const DecodePlan &plan, const std::atomic<bool> &) {
                if (!picture.isNull() && !plan.refused()) ++*decoded;
                return plan.bytes;
            },
            [this](qint64) { ++delivered; });
    }

    ManualClock clock;
    QTemporaryDir folder;
    int delivered = 0;
};

} // namespace

TEST_F(Queue, ARequestThatGoesLeavesTheQueueAtOnce)
{
    // Deep pictures decoded whole, one at a time within the budget.
    writeFile(folder.filePath("deep.png"), onePng(4096, 4096, 16));
    std::list<DecodeQueue::Request> asked;
    int deepDecoded = 0;
    for (int picture = 0; picture < 5; ++picture)
        asked.push_back(ask(folder.filePath("deep.png"), &deepDecoded));
    clock.holdBackgroundWork = true;
    clock.advance(0ms);
    asked.clear();

    writeFile(folder.filePath("light.png"), onePng(8, 8));
    int lightDecoded = 0;
    const DecodeQueue::Request light = ask(folder.filePath("light.png"), &lightDecoded);
    clock.holdBackgroundWork = false;
    clock.advance(0ms);
    EXPECT_EQ(deepDecoded, 0) << "not one of the requests that went was decoded";
    EXPECT_EQ(lightDecoded, 1);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(DecodeQueue::heldBytes(), 0);
}

namespace {

/// Files that hang as those on a card or a network folder that stops answering: a pipe that no one opens for writing,
/// whose opening waits, and one whose writer gave a picture's header and nothing more.
class HangingFiles {
public:
    explicit HangingFiles(const QTemporaryDir &folder)
        : noWriter(folder.filePath("silent.png")), halfWritten(folder.filePath("half.png"))
    {
        for (const QString &path : {noWriter, halfWritten})
            mkfifo(QFile::encodeName(path).constData(), 0600);
        // Opened for reading too, it opens at once, and what it writes stays in the pipe for any reader.
        _writer = open(QFile::encodeName(halfWritten).constData(), O_RDWR);
        const QByteArray header = onePng(4096, 4096, 16).left(64);
        [[maybe_unused]] const ssize_t written = ::write(_writer, header.constData(), size_t(header.size()));
    }

    /// Lets every read of them end, so that no worker waits for ever.
    ~HangingFiles()
    {
        const int opened = open(QFile::encodeName(noWriter).constData(), O_WRONLY | O_NONBLOCK);
        if (opened >= 0) close(opened);
        close(_writer);
    }
    Q_DISABLE_COPY_MOVE(HangingFiles)

    const QString noWriter, halfWritten;

private:
    int _writer;
};

/// The threads of this process.
int threads()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

// On a busy or slow machine a decode takes longer, never shorter, so the bounds here are waits for what must come.
class PicturesOnTheRealClock : public Pictures {
protected:
    PicturesOnTheRealClock() { window.resize(900, 900); }

    FilePicture &show(const QString &path, double side = 800)
    {
        FilePicture &picture = pictures.emplace_back(window.contentItem());
        picture.setSize({side, side});
        picture.setPath(path);
        return picture;
    }

    SystemClock clock;
    QQuickWindow window;
    std::list<FilePicture> pictures;
};

TEST_F(PicturesOnTheRealClock, AReadThatNeverReturnsHoldsNoLaterDecodeBack)
{
    const HangingFiles hanging(folder);
    show(hanging.noWriter);
    show(hanging.halfWritten);
    // Long enough for both reads to hang.
    QTest::qWait(500);
    // Each of these decodes holds most of the budget.
    const FilePicture &deep = show(write("deep.png", onePng(4096, 4096, 16)));
    const FilePicture &light = show(write("light.png", onePng(8, 8)));
    constexpr int PATIENCE_MS = 20'000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return deep.isLoaded() && light.isLoaded(); }, PATIENCE_MS));
    pictures.clear();
}

TEST_F(PicturesOnTheRealClock, ALargeDecodeIsNotPassedOverBySmallOnes)
{
    const QString deep = write("deep.png", onePng(4096, 4096, 16));
    const QString light = write("light.png", onePng(8, 8));
    std::mutex lock;
    // When a deep decode ends and a light one begins: the second deep one has its share as the first ends, before a
    // light one is read.
    QStringList events;
    int delivered = 0;
    const auto ask = [&](const QString &path) {
        return DecodeQueue::decode(
            path, {},
            [&](const EncodedPicture &picture, const DecodePlan &, const std::atomic<bool> &) {
                const bool isDeep = QFileInfo(picture.path).baseName() == "deep";
                if (isDeep) QThread::msleep(50);
                const std::lock_guard held(lock);
                events.append(isDeep ? "deep ends" : "light begins");
                return true;
            },
            [&](bool) { ++delivered; });
    };
    // Two of the deep ones do not fit in the budget together.
    std::list<DecodeQueue::Request> asked;
    for (const QString &path : {deep, deep, light, light})
        asked.push_back(ask(path));
    constexpr int PATIENCE_MS = 20'000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered == 4; }, PATIENCE_MS));
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events.first(), "deep ends") << events.join(", ").toStdString();
}

TEST_F(PicturesOnTheRealClock, ManyDecodesAskedAtOnceRunOnNoMoreThreadsThanThePoolHas)
{
    const QString deep = write("deep.png", onePng(4096, 4096, 16));
    // Once the window has drawn and a picture has come, Qt's own threads have started.
    const FilePicture &first = show(write("light.png", onePng(8, 8)));
    window.show();
    constexpr int PATIENCE_MS = 20'000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isLoaded(); }, PATIENCE_MS));
    const int before = threads();
    for (int picture = 0; picture < 200; ++picture)
        show(deep);
    int most = 0;
    QElapsedTimer watching;
    watching.start();
    constexpr int WATCH_MS = 1'000;
    while (watching.elapsed() < WATCH_MS) {
        QTest::qWait(20);
        most = std::max(most, threads());
    }
    // The clock's workers, and those of Qt's own pool, with which it scales and converts large images.
    EXPECT_LE(most, before + 2 * QThread::idealThreadCount()) << "threads before: " << before;
    pictures.clear();
}

// A picture that the bounds of a decode hold below the pixels of its box is not decoded again for the same box.
TEST_F(PicturesOnTheRealClock, APictureHeldSmallerThanItsBoxIsDecodedOnce)
{
    window.resize(3300, 3300);
    FilePicture &picture = show(write("deep.png", onePng(4096, 4096, 16)), 3200);
    int decoded = 0;
    QObject::connect(&picture, &FilePicture::loadedChanged, [&] { ++decoded; });
    constexpr int PATIENCE_MS = 20'000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture.isLoaded(); }, PATIENCE_MS));
    EXPECT_LT(picture.heldPixels().width(), 3200);
    QTest::qWait(1'500);
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(DecodeQueue::heldBytes(), 0) << "nothing more is decoded";
}
