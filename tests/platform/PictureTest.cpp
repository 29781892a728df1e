#include "platform/clock/SystemClock.h"
#include "platform/display/asset/Atlas.h"
#include "platform/display/asset/DecodeQueue.h"
#include "platform/display/asset/Jpeg.h"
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

#include <condition_variable>
#include <future>
#include <mutex>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MIB = 1 << 20;

/// The processor's time that this thread has taken.
std::chrono::milliseconds threadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(time.tv_nsec));
}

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

// What the decoder keeps hangs on the file's layout: a progressive photo keeps every coefficient, at any size. Every
// copy on the way is charged at the size it is made, those that grey needs included.
TEST_F(Pictures, JpegDecodeHoldsNoMoreThanItIsCharged)
{
    const struct {
        const char *what;
        JpegMaking how;
    } layouts[] = {
        {"grey", {.components = 1}},
        {"4:2:0", {}},
        {"4:4:4", {.subsampled = false}},
        {"CMYK", {.components = 4}},
        {"progressive grey", {.components = 1, .progressive = true}},
        {"progressive 4:2:0", {.progressive = true}},
        {"progressive 4:4:4", {.subsampled = false, .progressive = true}},
        {"progressive CMYK", {.components = 4, .progressive = true}},
    };
    // Shrunk after an eighth, an eighth exactly, shrunk after a half, and whole.
    const QSize scales[] = {{200, 150}, {500, 375}, {1900, 1425}, {4000, 3000}};
    qint64 baseline = 0, progressiveCmyk = 0;
    for (const auto &[what, how] : layouts) {
        const QString path = write("photo.jpg", oneJpeg(4000, 3000, how));
        for (const QSize &shown : scales) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(shown.width()));
            const DecodePlan plan = planDecode(readPicture(path), shown);
            if (what == std::string("4:2:0") && shown.width() == 200) baseline = plan.bytes;
            if (what == std::string("progressive CMYK") && shown.width() == 200) progressiveCmyk = plan.bytes;
            if (plan.refused()) {
                std::cout << what << " at " << shown.width() << ": refused\n";
                continue;
            }
            const qint64 before = MemoryGauge::held();
            MemoryGauge::restartPeak();
            const Texture picture = readFitted(path, shown);
            const qint64 grown = MemoryGauge::peak() - before;
            ASSERT_EQ(picture.pixels.size(), plan.pixels);
            EXPECT_EQ(picture.pixels.format(), QImage::Format_RGB32);
            EXPECT_GT(picture.pixels.pixelColor(plan.pixels.width() / 10, plan.pixels.height() / 2).red(),
                      how.components == 1 ? -1 : 200);
            EXPECT_LE(grown, plan.bytes) << "it held more than it was charged";
            std::cout << what << " at " << shown.width() << ": charged " << plan.bytes / MIB << " MiB, held at most "
                      << grown / MIB << " MiB (" << MemoryGauge::counts() << ")\n";
        }
    }
    EXPECT_GT(progressiveCmyk, baseline + 90 * MIB) << "four components of coefficients, 500 x 375 blocks each";

    // A small file whose frame says that it is far larger, as large as a photo: its arithmetic decoder takes what its
    // data does not bring as blank.
    const QByteArray grey = oneJpeg(64, 64, {.components = 1, .arithmetic = true});
    for (const QSize &frame : {QSize(4000, 3000), QSize(8000, 8000)}) {
        SCOPED_TRACE(frame.width());
        const QString path = write("widened.jpg", withFrame(grey, frame));
        const DecodePlan plan = planDecode(readPicture(path), {100, 100});
        const qint64 before = MemoryGauge::held();
        MemoryGauge::restartPeak();
        const Texture picture = readFitted(path, QSize(100, 100));
        const qint64 grown = MemoryGauge::peak() - before;
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.units, frame);
        EXPECT_LE(grown, plan.bytes) << "it held more than it was charged";
        std::cout << "grey of " << frame.width() << " a side, asked at 100: charged " << plan.bytes / MIB
                  << " MiB, held at most " << grown / MIB << " MiB\n";
    }
}

// A decoder passes every block of a frame, whatever its file brings: an arithmetic decoder works through each of the
// blocks that its data does not reach, for seconds where a file of a few hundred bytes says it holds two billion
// pixels.
TEST_F(Pictures, JpegOfAFrameThatItsBytesCannotFillIsRefusedBeforeItIsDecoded)
{
    const struct {
        const char *what;
        JpegMaking how;
    } layouts[] = {
        {"arithmetic 4:2:0", {.arithmetic = true}},
        {"arithmetic CMYK", {.components = 4, .arithmetic = true}},
        {"CMYK", {.components = 4}},
        {"arithmetic grey, a restart after each MCU", {.components = 1, .arithmetic = true, .restartEvery = 1}},
        {"arithmetic 4:4:4", {.subsampled = false, .arithmetic = true}},
        {"4:4:4", {.subsampled = false}},
    };
    // As many pixels as a frame may say, and as many as the largest photos of a phone.
    for (const auto &[what, how] : layouts) {
        for (const QSize &frame : {QSize(65'500, 32'000), QSize(16'320, 12'240)}) {
            SCOPED_TRACE(std::string(what) + " of " + std::to_string(frame.width()));
            const QByteArray file = withFrame(oneJpeg(16, 16, how), frame);
            const EncodedPicture picture = readPicture(write("widened.jpg", file));
            ASSERT_EQ(picture.units(), frame);
            EXPECT_TRUE(planDecode(picture, {800, 800}).refused()) << "of " << file.size() << " bytes";
            EXPECT_TRUE(readFitted(picture.path, QSize(800, 800)).isNull());
        }
    }

    // A frame of more pixels than any camera makes is refused whatever its file holds.
    const JpegLayout largestPhoto =
        readPicture(write("largest.jpg", withFrame(oneJpeg(16, 16), {16'320, 12'240}))).jpeg;
    EXPECT_TRUE(Jpeg::isWorthDecoding(largestPhoto, {16'320, 12'240}, 40'000'000));
    EXPECT_FALSE(Jpeg::isWorthDecoding(largestPhoto, {16'320, 12'256}, 40'000'000));
}

// Past the end of its data, the decoder would take every block that is left as blank: a file cut short is refused once
// its data has ended, but one that lacks only its end marker is shown.
TEST_F(Pictures, JpegWhoseDataEndsBeforeItsBlocksIsRefused)
{
    const struct {
        const char *what;
        JpegMaking how;
    } layouts[] = {
        {"4:2:0", {.grainy = true}},
        {"progressive", {.progressive = true, .grainy = true}},
        {"arithmetic", {.arithmetic = true, .grainy = true}},
        {"arithmetic progressive", {.progressive = true, .arithmetic = true, .grainy = true}},
        {"a restart after each MCU", {.restartEvery = 1, .grainy = true}},
    };
    for (const auto &[what, how] : layouts) {
        SCOPED_TRACE(what);
        const QByteArray photo = oneJpeg(1024, 768, how);
        ASSERT_TRUE(photo.endsWith("\xFF\xD9"));
        EXPECT_TRUE(readFitted(write("cut.jpg", photo.first(photo.size() / 2)), QSize(200, 200)).isNull());
        EXPECT_EQ(readFitted(write("unended.jpg", photo.chopped(2)), QSize(200, 200)).pixels.size(), QSize(200, 150));
    }
    // A frame widened past the data of a Huffman-coded file, which the data's end marker ends early.
    EXPECT_TRUE(readFitted(write("widened.jpg", withFrame(oneJpeg(64, 64), {4000, 3000})), QSize(200, 200)).isNull());
}

// A scan that brings no data still makes the decoder pass every block of its component, and a file may hold as many as
// its bytes allow. The arithmetic decoder takes zeros for data there, with no warning, and works through each block.
TEST_F(Pictures, JpegOfScansThatBringNothingIsRefusedAfterLittleWork)
{
    for (const bool arithmetic : {false, true}) {
        const QByteArray header = oneJpeg(64, 64, {.components = 1, .progressive = true, .arithmetic = arithmetic});
        for (const int scans : {10, 10'000, 100'000}) {
            SCOPED_TRACE(std::to_string(scans) + (arithmetic ? " arithmetic" : ""));
            const QString path = write("scans.jpg", withEmptyScans(header, {8000, 8000}, scans));
            const EncodedPicture picture = readPicture(path);
            const DecodePlan plan = planDecode(picture, {100, 100});
            ASSERT_FALSE(plan.refused()) << "its header is that of a photo";
            const auto began = threadTime();
            EXPECT_TRUE(decodePicture(picture, plan).isNull());
            const auto spent = threadTime() - began;
            // What a pass or two over the million blocks of 8000 x 8000 pixels costs, not the 8 of a real photo's.
            EXPECT_LT(spent, 1s) << "of the processor's time";
            std::cout << scans << (arithmetic ? " arithmetic" : "") << " empty scans refused after " << spent.count()
                      << " ms of the processor's time\n";
        }
    }
    // Cancelled, a photo stops while its scans are read, before its first line.
    const EncodedPicture picture =
        readPicture(write("photo.jpg", oneJpeg(1024, 768, {.progressive = true, .grainy = true})));
    const std::atomic<bool> cancelled = true;
    EXPECT_TRUE(decodePicture(picture, planDecode(picture, {100, 100}), &cancelled).isNull());
    EXPECT_FALSE(decodePicture(picture, planDecode(picture, {100, 100})).isNull());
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
    // Opened for writing too, it is refused for what it is.
    const int writer = open(QFile::encodeName(fifo).constData(), O_RDWR);
    EXPECT_TRUE(readPicture(fifo).isNull()) << "a pipe";
    close(writer);

    // With no writer, opening it for reading would wait for one.
    auto reading = std::async(std::launch::async, [&] { return readPicture(fifo).isNull(); });
    constexpr auto PATIENCE = 10s;
    const bool answered = reading.wait_for(PATIENCE) == std::future_status::ready;
    if (!answered) close(open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    EXPECT_TRUE(answered) << "it waited for a writer";
    EXPECT_TRUE(reading.get());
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

/// Reads that hang as those from a card or a network folder that stops answering: the read of a file whose name
/// begins with "hang" waits, having brought nothing, until it is let go. When each read began is noted, in
/// milliseconds.
class HangingReads {
public:
    HangingReads() : _state(std::make_shared<State>())
    {
        _state->sinceStart.start();
        DecodeQueue::readWith([state = _state](const QString &path, std::atomic<qint64> *progress) {
            const QString name = QFileInfo(path).fileName();
            {
                std::unique_lock lock(state->lock);
                state->began[name].append(state->sinceStart.elapsed());
                state->changed.wait(lock, [&] { return !name.startsWith("hang") || state->letGo.contains(name); });
            }
            return readPicture(path, progress);
        });
    }

    /// Lets every read end, so that no worker waits for ever.
    ~HangingReads() { letGo("*"); }
    Q_DISABLE_COPY_MOVE(HangingReads)

    /// Lets the reads of `name` end, and those of every file with "*".
    void letGo(const QString &name)
    {
        {
            const std::lock_guard lock(_state->lock);
            if (name == "*") {
                for (const QString &each : _state->began.keys())
                    _state->letGo.insert(each);
                _state->letGo.insert("hang");
            }
            _state->letGo.insert(name);
        }
        _state->changed.notify_all();
    }

    QList<qint64> began(const QString &name) const
    {
        const std::lock_guard lock(_state->lock);
        return _state->began.value(name);
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        QElapsedTimer sinceStart;
        QHash<QString, QList<qint64>> began;
        QSet<QString> letGo;
    };
    std::shared_ptr<State> _state;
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
    const HangingReads hanging;
    show(write("hang.png", onePng(8, 8)));
    show(write("hang-too.png", onePng(8, 8)));
    // Long enough for the first read to hang.
    QTest::qWait(500);
    // Each of these decodes holds most of the budget.
    const FilePicture &deep = show(write("deep.png", onePng(4096, 4096, 16)));
    const FilePicture &light = show(write("light.png", onePng(8, 8)));
    constexpr int PATIENCE_MS = 20'000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return deep.isLoaded() && light.isLoaded(); }, PATIENCE_MS));
    pictures.clear();
}

// A read that gave its place up brings, when it returns, bytes that no share counts: where its share is not free, they
// go, and the file is read again in its turn.
TEST_F(PicturesOnTheRealClock, AReadThatReturnsLateHoldsNoBytesWhileItWaitsForItsShare)
{
    HangingReads hanging;
    const QByteArray deepFile = onePng(4096, 4096, 16);
    std::promise<void> letDeepEnd;
    const std::shared_future<void> deepMayEnd = letDeepEnd.get_future().share();
    std::atomic<bool> deepBegan = false;
    int delivered = 0;
    const auto ask = [&](const QString &path, bool holdUp) {
        return DecodeQueue::decode(
            path, {},
            [&, holdUp](const EncodedPicture &picture, const DecodePlan &plan, const std::atomic<bool> &) {
                if (holdUp) {
                    deepBegan = true;
                    deepMayEnd.wait();
                }
                return !picture.isNull() && !plan.refused();
            },
            [&](bool decoded) {
                EXPECT_TRUE(decoded);
                ++delivered;
            });
    };
    const DecodeQueue::Request late = ask(write("hang-deep.png", deepFile), false);
    const DecodeQueue::Request deep = ask(write("deep.png", deepFile), true);
    constexpr int PATIENCE_MS = 20'000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return deepBegan.load(); }, PATIENCE_MS));
    // The late one does not fit beside the deep one being decoded.
    hanging.letGo("hang-deep.png");
    EXPECT_TRUE(QTest::qWaitFor([&] { return hanging.began("hang-deep.png").size() == 2; }, PATIENCE_MS))
        << "read once, its bytes waiting for its share outside the budget";
    letDeepEnd.set_value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivered == 2; }, PATIENCE_MS));
}

// The read that takes a place is looked at afresh, whatever the one before it had brought at its last look.
TEST_F(PicturesOnTheRealClock, AReadGivesItsPlaceUpOnlyOnceItHasBroughtNothingForAWholeStall)
{
    HangingReads hanging;
    std::list<DecodeQueue::Request> asked;
    for (const char *name : {"hang-first.png", "hang-second.png", "third.png"})
        asked.push_back(DecodeQueue::decode(
            write(name, onePng(8, 8)), {},
            [](const EncodedPicture &, const DecodePlan &, const std::atomic<bool> &) { return true; }, [](bool) {}));
    // The first has been seen to bring nothing, and comes back before it would give its place up.
    QTest::qWait(int(DecodeQueue::READ_STALL.count() * 3 / 4));
    hanging.letGo("hang-first.png");
    constexpr int PATIENCE_MS = 20'000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hanging.began("third.png").isEmpty(); }, PATIENCE_MS));
    const qint64 secondBegan = hanging.began("hang-second.png").value(0);
    EXPECT_GE(hanging.began("third.png").first() - secondBegan, DecodeQueue::READ_STALL.count());
}

// A decode's result stays charged until the loop has it: results that wait for a busy loop are held within the budget.
TEST_F(PicturesOnTheRealClock, ADecodedPictureKeepsItsShareUntilTheLoopHasIt)
{
    const QString path = write("picture.png", onePng(1000, 1000));
    std::atomic<bool> decoded = false;
    Texture received;
    const DecodeQueue::Request request = DecodeQueue::decode(
        path, {},
        [&](const EncodedPicture &picture, const DecodePlan &plan, const std::atomic<bool> &cancelled) {
            Texture made = decodePicture(picture, plan, &cancelled);
            decoded = true;
            return made;
        },
        [&](const Texture &picture) { received = picture; });
    // The loop is kept busy meanwhile: nothing of it runs until the decode is done.
    QElapsedTimer waited;
    waited.start();
    while (!decoded && waited.elapsed() < 20'000)
        QThread::msleep(10);
    ASSERT_TRUE(decoded);
    QThread::msleep(200);
    EXPECT_EQ(DecodeQueue::heldBytes(), qint64(1000) * 1000 * 4) << "its share came back before its result was taken";
    constexpr int PATIENCE_MS = 20'000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isNull(); }, PATIENCE_MS));
    EXPECT_EQ(DecodeQueue::heldBytes(), 0);
}

// Files crafted to keep their decoders busy: a photo's header, then scans that bring nothing; a few hundred bytes whose
// frame says it has two billion pixels.
TEST_F(PicturesOnTheRealClock, CraftedPicturesHoldNoPhotoAskedAfterThemBack)
{
    const struct {
        const char *what;
        QByteArray file;
    } craftings[] = {
        {"empty scans", withEmptyScans(oneJpeg(64, 64, {.components = 1, .progressive = true}), {8000, 8000}, 10'000)},
        {"arithmetic empty scans",
         withEmptyScans(oneJpeg(64, 64, {.components = 1, .progressive = true, .arithmetic = true}), {8000, 8000},
                        10'000)},
        {"a widened arithmetic frame", withFrame(oneJpeg(16, 16, {.arithmetic = true}), {65'500, 32'000})},
    };
    for (const auto &[what, crafted] : craftings) {
        SCOPED_TRACE(what);
        show(write("crafted.jpg", crafted));
        show(write("crafted-too.jpg", crafted));
        QTest::qWait(100);
        // One of them is no longer wanted.
        pictures.pop_front();
        QElapsedTimer timer;
        timer.start();
        const FilePicture &photo = show(write("photo.jpg", oneJpeg(512, 384)));
        constexpr int PATIENCE_MS = 10'000;
        EXPECT_TRUE(QTest::qWaitFor([&] { return photo.isLoaded(); }, PATIENCE_MS));
        std::cout << "beside " << what << ", the photo came " << timer.elapsed() << " ms after it was asked\n";
        EXPECT_FALSE(pictures.front().isLoaded());
        EXPECT_TRUE(QTest::qWaitFor([] { return DecodeQueue::heldBytes() == 0; }, PATIENCE_MS));
        pictures.clear();
    }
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
