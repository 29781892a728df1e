/*
 * Checks how textures, clips, tweens and pictures are loaded, held, let go and drawn. The fixture
 * writes small sheets and archives into a temporary folder and loads them through `AssetManager`
 * and `ClipLibrary`. Loading runs as background work, so its results appear only once the manual
 * clock is advanced, even by 0 ms. `AssetManager` is queried through static functions, and its
 * state, like the sheet reader, is shared by the tests. Letting go of a sheet takes two steps:
 * `releaseLoaded` ends the hold from loading, then `letGoOfUnshown` drops what nothing else holds.
 */
#include "platform/display/Tween.h"
#include "platform/display/asset/AssetManager.h"
#include "platform/display/asset/ClipLibrary.h"
#include "platform/display/item/FilePicture.h"
#include "support/Files.h"
#include "support/ManualClock.h"
#include "support/OnePng.h"
#include "support/Printers.h"
#include "support/ZipBuilder.h"

#include <QImageReader>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using testing::ElementsAre;

// Fixture with an empty folder, a manual clock and loaders of its own. Members go in reverse
// order, so the loaders are destroyed while the clock and the folder still exist.
class Display : public testing::Test {
protected:
    /// A sheet of 8 x 4 pixels whose left half is `left` and whose right half is `right`.
    QString writeAtlas(const QString &name, const QByteArray &entries, QColor left = Qt::red, QColor right = Qt::blue)
    {
        QImage sheet(8, 4, QImage::Format_ARGB32);
        // Counts through the pixels row by row: pixel 13 is x = 5, y = 1, and so lies in the right
        // half.
        for (int pixel = 0; pixel < 32; ++pixel)
            sheet.setPixelColor(pixel % 8, pixel / 8, pixel % 8 < 4 ? left : right);
        // The picture and its descriptor must share a name, since only the descriptor is enqueued
        // and the picture is found beside it.
        sheet.save(folder.filePath(name + ".png"));
        writeFile(folder.filePath(name + ".xml"), "<TextureAtlas>" + entries + "</TextureAtlas>");
        return folder.filePath(name + ".xml");
    }

    // With the default width, x = 0 names the left half of a sheet and x = 4 the right half.
    static QByteArray entry(const QByteArray &name, int x, int width = 4)
    {
        return QString(R"(<SubTexture name="%1" x="%2" y="0" width="%3" height="4"/>)")
            .arg(name)
            .arg(x)
            .arg(width)
            .toUtf8();
    }

    void load(const QStringList &descriptors)
    {
        for (const QString &descriptor : descriptors)
            assets.enqueue(descriptor);
        assets.loadQueue([this](double ratio) { reports.append(ratio); });
        // Lets the queued decoding finish, so that the textures can be looked up when this
        // returns.
        clock.advance(0ms);
    }

    /// Ten empty frames, at ten frames a second.
    Clip &loadClip()
    {
        // From frame 0 up to, but not including, frame 10 at 10 a second: one second in all. The
        // one layer has no shapes, as only the counting of frames matters here.
        const QByteArray lottie = R"({"v":"5.5.2","fr":10,"ip":0,"op":10,"w":40,"h":20,"layers":[)"
                                  R"({"ty":4,"ip":0,"op":10,"st":0,"ks":{},"shapes":[]}]})";
        writeFile(folder.filePath("Blink.zip"), makeZip({{"Blink.json", lottie}}));
        clips.convert({folder.filePath("Blink.zip")}, [](double) {});
        clock.advance(0ms);
        return *clips["Blink"];
    }

    QTemporaryDir folder;
    ManualClock clock;
    AssetManager assets;
    ClipLibrary clips;
    QList<double> reports;
};

TEST_F(Display, TexturesAreFoundByNameAndByPrefixAcrossSheetsUntilPurged)
{
    load({writeAtlas("one", entry("run2", 4) + entry("rush", 0)), writeAtlas("two", entry("run1", 0, 3))});
    // One report for each sheet, as the share of the two that is done.
    EXPECT_THAT(reports, ElementsAre(0.5, 1));
    EXPECT_EQ(AssetManager::texture("run2").pixels.pixelColor(0, 3), QColor(Qt::blue));

    // The frames come sorted by name and not by loading: run1, 3 pixels wide, is first although
    // its sheet was loaded second. "rush" does not start with "run" and stays out.
    const QList<Texture> frames = AssetManager::textures("run");
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].pixels.width(), 3);

    assets.purge();
    EXPECT_TRUE(AssetManager::texture("run2").isNull());
    EXPECT_EQ(frames[1].pixels.pixelColor(3, 3), QColor(Qt::blue)) << "a texture in use keeps its sheet";
}

TEST_F(Display, ShrunkTexturesKeepTheirUnitsAndOnlyTheirOwnPixels)
{
    // Both scales give broken sizes, 4 x 0.6 = 2.4 and 4 x 0.35 = 1.4, which `QSize` rounds to 2
    // and 1. A sheet shrunk as a whole would mix red and blue at the border.
    for (const double scale : {0.6, 0.35}) {
        SCOPED_TRACE(scale);
        assets.enqueue(writeAtlas("one", entry("rush", 0) + entry("run2", 4)), scale);
        assets.loadQueue([](double) {});
        clock.advance(0ms);

        const Texture blue = AssetManager::texture("run2");
        EXPECT_EQ(blue.units, QSize(4, 4));
        EXPECT_EQ(blue.pixels.size(), QSize(4, 4) * scale);
        for (int pixel = 0; pixel < blue.pixels.width() * blue.pixels.height(); ++pixel) {
            const int x = pixel % blue.pixels.width();
            const int y = pixel / blue.pixels.width();
            EXPECT_EQ(blue.pixels.pixelColor(x, y), QColor(Qt::blue)) << "the red neighbour bleeds in at " << x;
        }
        // Only the two shrunk textures are counted, so the full sheet must not be kept beside
        // them.
        EXPECT_EQ(AssetManager::heldBytes(), 2 * blue.pixels.sizeInBytes());
        assets.purge();
    }
}

namespace {

// Counts calls of `countingReader`. It runs on over tests, so set it to 0 just before the step to
// be counted.
int sheetsRead = 0;
// Makes `countingReader` return a null image, as for a sheet that cannot be decoded. Set it back
// to false, or later tests that use this reader fail too.
bool sheetsFail = false;

QImage countingReader(const QString &path)
{
    ++sheetsRead;
    return sheetsFail ? QImage() : readSheet(path);
}

} // namespace

// A sheet is let go whole, once nothing holds any of its textures, and a lookup decodes it again from its file.
TEST_F(Display, SheetsKeptWhileShownAreLetGoWholeAndDecodedAgainWithTheSamePixels)
{
    // "rush" and "dash" name the same place, so that the test can see whether they share pixels.
    const QString sheet = writeAtlas("one", entry("rush", 0) + entry("dash", 0) + entry("run2", 4));
    AssetManager::setSheetReader(countingReader);
    for (const double scale : {1.0, 0.6}) {
        SCOPED_TRACE(scale);
        assets.enqueue(sheet, scale, AssetManager::Keeping::WhileShown);
        assets.loadQueue([](double) {});
        clock.advance(0ms);
        // A deep copy. A plain `QImage` would share the texture's pixels and might count as a
        // holder of the sheet.
        const QImage decoded = AssetManager::texture("run2").pixels.copy();
        const qsizetype bytes = AssetManager::heldBytes();
        AssetManager::letGoOfUnshown();
        EXPECT_TRUE(AssetManager::holds("run2")) << "held from its loading until released";

        assets.releaseLoaded();
        // Holding one texture must keep the whole sheet, which is why "rush" is asked about below
        // and not "run2".
        std::optional<Texture> shown = AssetManager::texture("run2");
        AssetManager::letGoOfUnshown();
        EXPECT_TRUE(AssetManager::holds("rush")) << "a view shows another texture of its sheet";
        shown.reset();
        AssetManager::letGoOfUnshown();
        EXPECT_FALSE(AssetManager::holds("run2"));
        // The name stays known after its pixels are gone. That is what lets a later lookup find
        // the file again.
        EXPECT_TRUE(AssetManager::has("run2"));
        EXPECT_EQ(AssetManager::heldBytes(), 0);

        sheetsRead = 0;
        const QSignalSpy restored(&AssetManager::events(), &AssetSignals::restored);
        bool ready = false;
        const auto owner = std::make_shared<int>();
        // The lookup itself starts the decoding. It returns at once with no pixels but with the
        // right units, and the wait below ends when the decoding does.
        shown = AssetManager::texture("run2");
        AssetManager::afterRestoring(owner, [&] { ready = true; });
        EXPECT_TRUE(shown->isNull());
        EXPECT_EQ(shown->units, QSize(4, 4)) << "it is laid out while it comes back";
        EXPECT_TRUE(AssetManager::whyMissing("run2").isEmpty());
        EXPECT_FALSE(ready);
        // A second lookup while the sheet is on its way must join the running decoding, not start
        // another.
        AssetManager::texture("dash");
        clock.advance(0ms);
        EXPECT_EQ(sheetsRead, 1) << "one decoding for all the sheet's names";
        EXPECT_EQ(restored.size(), 1);
        EXPECT_TRUE(ready);

        shown = AssetManager::texture("run2");
        EXPECT_EQ(shown->pixels, decoded);
        EXPECT_EQ(shown->pixels.devicePixelRatio(), decoded.devicePixelRatio());
        EXPECT_EQ(AssetManager::heldBytes(), bytes);
        // Equal cache keys mean the same image data, not just equal pixels.
        EXPECT_EQ(AssetManager::texture("rush").pixels.cacheKey(), AssetManager::texture("dash").pixels.cacheKey())
            << "names of one place share its pixels";
        assets.purge();
    }
    // The reader is shared by the tests, so the usual one has to be put back.
    AssetManager::setSheetReader(nullptr);
}

TEST_F(Display, KeptSheetsStayAndComeBackAndAFailedDecodingIsToldAndTriedAgain)
{
    AssetManager::setSheetReader(countingReader);
    assets.enqueue(writeAtlas("one", entry("run2", 4)), 1, AssetManager::Keeping::WhileShown);
    assets.enqueue(writeAtlas("two", entry("walk", 0)), 1, AssetManager::Keeping::WhileShown);
    assets.loadQueue([](double) {});
    clock.advance(0ms);
    assets.releaseLoaded();

    // `sheetsOf` takes a prefix, so "run" finds the sheet of "run2". The keep holds that sheet
    // without any texture being shown, and "two" is let go beside it.
    std::optional<AssetManager::Keep> keep = AssetManager::keep(AssetManager::sheetsOf("run"));
    AssetManager::letGoOfUnshown();
    EXPECT_TRUE(AssetManager::holds("run2"));
    EXPECT_FALSE(AssetManager::holds("walk"));
    EXPECT_EQ(AssetManager::sheetsInUse(), AssetManager::Sheets{folder.filePath("one.xml")});

    // Without the keep the sheet goes. The new keep then has to fetch it by itself, since no
    // lookup asks for it.
    keep.reset();
    AssetManager::letGoOfUnshown();
    keep = AssetManager::keep(AssetManager::sheetsOf("run"));
    clock.advance(0ms);
    EXPECT_TRUE(AssetManager::holds("run2")) << "a keep brings back what was let go";

    sheetsFail = true;
    sheetsRead = 0;
    bool ready = false;
    const auto owner = std::make_shared<int>();
    const QSignalSpy restored(&AssetManager::events(), &AssetSignals::restored);
    // "walk" was let go above, so this lookup starts a decoding, which now fails.
    AssetManager::texture("walk");
    AssetManager::afterRestoring(owner, [&] { ready = true; });
    clock.advance(0ms);
    EXPECT_TRUE(ready) << "a failure ends the wait";
    EXPECT_EQ(sheetsRead, 1);
    // A view told of the return would look the texture up again, which would start the next
    // failing decoding, and so on without end.
    EXPECT_EQ(restored.size(), 0) << "views that would ask again are not told";
    EXPECT_TRUE(AssetManager::failed("walk"));
    EXPECT_EQ(AssetManager::whyMissing("walk"), "the picture walk could not be decoded");
    // "run" is only a prefix here. The reason given has to tell a name that does not exist from a
    // picture that failed.
    EXPECT_EQ(AssetManager::whyMissing("run"), "no texture is named run");

    sheetsFail = false;
    // A failure is not final: the next lookup tries again, and success clears the mark.
    AssetManager::texture("walk");
    clock.advance(0ms);
    EXPECT_TRUE(AssetManager::holds("walk"));
    EXPECT_FALSE(AssetManager::failed("walk"));
    AssetManager::setSheetReader(nullptr);
}

// The baker refuses a name that two sheets give; should one slip through, each sheet still keeps to its own pixels.
TEST_F(Display, ASheetDecodedAgainFillsOnlyItsOwnPlaces)
{
    // Both sheets give "run2", at different places and in different colours: blue in "one", green
    // in "two". Each also has a mark of its own, which shows whether that sheet is held.
    const QStringList sheets{writeAtlas("one", entry("run2", 4) + entry("mark1", 0)),
                             writeAtlas("two", entry("run2", 0) + entry("mark2", 4), Qt::green, Qt::yellow)};
    for (const QString &sheet : sheets)
        assets.enqueue(sheet, 1, AssetManager::Keeping::WhileShown);
    assets.loadQueue([](double) {});
    clock.advance(0ms);
    assets.releaseLoaded();
    // Which sheet wins the name is not assumed. The test asks for the owner and notes its colour,
    // and the checks below work for either.
    const QString owner = *AssetManager::sheetsOf("run2").begin();
    const QColor ownColour = AssetManager::texture("run2").pixels.pixelColor(0, 0);
    AssetManager::letGoOfUnshown();
    ASSERT_EQ(AssetManager::heldBytes(), 0);

    // Brings back the sheet that lost the name. Filling in "run2" from it would give that name the
    // wrong pixels and hold bytes that letting go of this sheet would miss.
    std::optional<AssetManager::Keep> other = AssetManager::keep({sheets[0] == owner ? sheets[1] : sheets[0]});
    clock.advance(0ms);
    EXPECT_TRUE(AssetManager::holds(sheets[0] == owner ? "mark2" : "mark1"));
    EXPECT_FALSE(AssetManager::holds("run2")) << "the name's own sheet is still let go";
    other.reset();
    AssetManager::letGoOfUnshown();
    EXPECT_EQ(AssetManager::heldBytes(), 0);
    EXPECT_FALSE(AssetManager::holds("run2")) << "nothing is held that is not counted";

    const AssetManager::Keep own = AssetManager::keep({owner});
    clock.advance(0ms);
    EXPECT_EQ(AssetManager::texture("run2").pixels.pixelColor(0, 0), ownColour);
}

// As when a card stops answering in the middle of a read.
TEST_F(Display, ADecodingGivenUpOnHoldsNoLaterWaitBackAndItsPicturesComeWhenItEnds)
{
    assets.enqueue(writeAtlas("one", entry("run2", 4)), 1, AssetManager::Keeping::WhileShown);
    assets.loadQueue([](double) {});
    clock.advance(0ms);
    assets.releaseLoaded();
    AssetManager::letGoOfUnshown();

    // Keeps background work from ending however far the clock advances, so the decoding stays
    // under way for the whole hour.
    clock.holdBackgroundWork = true;
    AssetManager::texture("run2");
    bool first = false;
    bool later = false;
    const auto owner = std::make_shared<int>();
    AssetManager::afterRestoring(owner, [&] { first = true; });
    clock.advance(1h);
    EXPECT_TRUE(AssetManager::isRestoring());
    EXPECT_FALSE(first);

    // Calls the waiting callbacks at once and forgets the decoding as something to wait for, but
    // does not cancel it.
    AssetManager::stopAwaitingRestores();
    EXPECT_FALSE(AssetManager::isRestoring());
    EXPECT_TRUE(first) << "nothing more is awaited";
    AssetManager::afterRestoring(owner, [&] { later = true; });
    EXPECT_TRUE(later) << "a later wait is not held back";

    const QSignalSpy restored(&AssetManager::events(), &AssetSignals::restored);
    // The decoding given up on now ends. Its pixels are still taken in and the views are still
    // told.
    clock.holdBackgroundWork = false;
    clock.advance(0ms);
    EXPECT_EQ(restored.size(), 1);
    EXPECT_TRUE(AssetManager::holds("run2"));
}

TEST_F(Display, MissingOrDamagedFileEndsTheProgramAndIsNamed)
{
    const auto failure = testing::ExitedWithCode(EXIT_FAILURE);
    // `EXPECT_EXIT` runs its statement in a child process, so the exit does not end the test run
    // and nothing loaded there reaches the next check.
    EXPECT_EXIT(load({folder.filePath("absent.xml")}), failure, "absent.png is missing or damaged");
    // This entry spans x = 6 to 10 on a sheet 8 pixels wide.
    EXPECT_EXIT(load({writeAtlas("outside", entry("run", 6))}), failure, "outside.xml is missing or damaged");
    EXPECT_EXIT(load({writeAtlas("cut", "<SubTexture ")}), failure, "cut.xml is missing or damaged");

    writeFile(folder.filePath("Junk.zip"), makeZip({{"Junk.json", "{}"}}));
    // The conversion is only queued here and fails once the clock runs it. That is why the
    // advance, and not this call, stands inside the check below.
    clips.convert({folder.filePath("Junk.zip")}, [](double) {});
    EXPECT_EXIT(clock.advance(0ms), failure, "Junk.zip is missing or damaged");
}

TEST_F(Display, ClipCountsFromOneAndCompletesOnceOnItsLastFrame)
{
    Clip &clip = loadClip();
    const QSignalSpy completions(&clip, &Clip::complete);
    // Frames outside 1 to 10 are moved to the nearest end. The spy is already listening, so the
    // single completion expected below also shows that stopping on frame 10 by hand counts as
    // none.
    for (const auto &[asked, shown] : {std::pair{0, 1}, {4, 4}, {11, 10}}) {
        clip.gotoAndStop(asked);
        EXPECT_EQ(clip.currentFrame(), shown);
    }

    clip.playOnce();
    // At 100 ms a frame, 450 ms make four full steps from frame 1, which leads to frame 5. The 5 s
    // after the stop must not move it.
    clock.advance(450ms);
    clip.stop();
    clock.advance(5s);
    EXPECT_EQ(clip.currentFrame(), 5);
    // Plays on from frame 5 and still ends on the last frame, as `playOnce` asked: 5 s would be
    // enough for several rounds.
    clip.play();
    clock.advance(5s);
    EXPECT_EQ(clip.currentFrame(), 10);
    EXPECT_EQ(completions.size(), 1);
}

TEST_F(Display, CopyOfAClipPlaysOnItsOwn)
{
    Clip &original = loadClip();
    clips.copy("Blink", "Blink0");
    Clip &copy = *clips["Blink0"];
    const QSignalSpy completions(&copy, &Clip::complete);
    // 20 frames a second make 50 ms a frame, so 1125 ms are 22 full steps: two rounds of ten and
    // two more, which is frame 3. A looping clip passes its last frame without completing.
    copy.setFrameRate(20);
    copy.playLooping();
    clock.advance(1125ms);
    EXPECT_EQ(copy.currentFrame(), 3);
    EXPECT_EQ(completions.size(), 0);
    EXPECT_EQ(original.currentFrame(), 1);
}

TEST_F(Display, HeldTweenRunsOnFromWhereItStood)
{
    Tween tween;
    double value = -1;
    int endings = 0;
    // A delay of 160 ms comes first, then a run of 320 ms. `value` begins at -1, so the 0 seen
    // after the delay shows that the tween has set it.
    tween.start(
        {160ms, 320ms, QEasingCurve::Linear}, [&](double now) { value = now; }, [&] { ++endings; });
    clock.advance(160ms);
    EXPECT_EQ(value, 0);
    clock.advance(160ms);
    // Held halfway through the run. After `resume` the remaining 160 ms bring the value to 1, with
    // nothing added for the 1600 ms of the hold.
    tween.hold();
    clock.advance(1600ms);
    EXPECT_EQ(value, 0.5);
    tween.resume();
    clock.advance(160ms);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(endings, 1);
}

namespace {

/// A picture from a file, fitted into the whole of a green window of 80 x 80 and cut to the texture "leftHalf".
struct MaskedPicture {
    explicit MaskedPicture(const QString &path) : picture(window.contentItem())
    {
        window.setColor(Qt::green);
        window.resize(80, 80);
        picture.setSize({80, 80});
        picture.setProperty("mask", "leftHalf");
        picture.setPath(path);
    }

    // The window has to stand before the picture: the picture's constructor takes its content
    // item, and the picture must be destroyed first.
    QQuickWindow window;
    FilePicture picture;
};

} // namespace

TEST_F(Display, PictureIsFittedIntoItsBoxAndCutToItsMask)
{
    // The mask covers the whole sheet. Its white left half lets the picture through and its
    // transparent right half hides it.
    load({writeAtlas("mask", entry("leftHalf", 0, 8), Qt::white, Qt::transparent)});
    // Used only for its red picture of 8 x 4 pixels; the descriptor is never loaded.
    writeAtlas("picture", {}, Qt::red, Qt::red);

    MaskedPicture shown(folder.filePath("picture.png"));
    clock.advance(0ms);

    // A picture of 8 x 4 fitted into 80 x 80 is 80 x 40 and lies in rows 20 to 59. Row 40 is
    // inside it, row 10 above.
    const QImage seen = shown.window.grabWindow();
    EXPECT_EQ(seen.pixelColor(10, 40), QColor(Qt::red));
    EXPECT_EQ(seen.pixelColor(70, 40), QColor(Qt::green)) << "masked";
    EXPECT_EQ(seen.pixelColor(10, 10), QColor(Qt::green)) << "above the fitted picture";
}

TEST_F(Display, PictureOfMorePixelsThanTheBoundIsNotDecoded)
{
    // Sides of as many pixels as the bound, and of one row more.
    for (const auto &[width, height, shown] :
         {std::tuple{4096, 4096, true}, {16384, 1024, true}, {4096, 4097, false}}) {
        const QString path = folder.filePath("picture.png");
        writeFile(path, onePng(width, height));
        EXPECT_EQ(readSheet(path).size(), shown ? QSize(width, height) : QSize(0, 0)) << width << " x " << height;
    }
}

TEST_F(Display, PictureIsDecodedShrunkToItsBoxWithinTheBytesOfOneDecode)
{
    const struct {
        const char *what;
        QByteArray file;
        QSize box;
        // An invalid size, `{}`, stands for a side worked out below from the bytes left, and 0 x 0
        // for a picture that is refused.
        QSize held;
    } cases[] = {
        {"16 bits a channel, shrunk before it is converted", onePng(4096, 4096, 16), {100, 80}, {80, 80}},
        {"its shape kept", onePng(4000, 3000), {400, 400}, {400, 300}},
        {"never enlarged", onePng(600, 300, 16), {1000, 1000}, {600, 300}},
        // Whole, with its shrunk copy, it would pass the bytes of a decode: what the file leaves of 64 MiB, at 8 bytes
        // a pixel, is left for the copy.
        {"asked nearly whole", onePng(4096, 4096, 16), {4000, 4000}, {}},
        {"whole, and converted", onePng(4096, 2048, 16), {}, {4096, 2048}},
        {"of more pixels than the bound", onePng(4096, 4097, 16), {100, 100}, {0, 0}},
    };
    for (const auto &[what, file, box, held] : cases) {
        SCOPED_TRACE(what);
        const QString path = folder.filePath("picture.png");
        writeFile(path, file);
        const Texture picture = readFitted(path, box);
        if (held.isValid()) {
            EXPECT_EQ(picture.pixels.size(), held);
        } else {
            // With nearly 64 MiB left at 8 bytes a pixel, a square copy can have a side of at most
            // about 2896 pixels, well short of the 4000 asked for.
            const double left = double(DECODING_BYTES - LARGEST_DECODED_BYTES - file.size()) / 8;
            EXPECT_NEAR(picture.pixels.width(), std::sqrt(left), 1);
            EXPECT_EQ(picture.pixels.width(), picture.pixels.height());
        }
        // Skips the refused picture and the one of computed size, as an invalid size is empty as
        // well.
        if (held.isEmpty()) continue;
        // The units stay those of the file however far the pixels are shrunk, so the layout does
        // not depend on the box.
        EXPECT_EQ(picture.units, QImageReader(path).size());
        EXPECT_EQ(picture.pixels.format(), QImage::Format_ARGB32_Premultiplied);
    }

    // A reader that shrinks as it decodes.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(folder.filePath("photo.jpg"));
    const Texture picture = readFitted(folder.filePath("photo.jpg"), {400, 400});
    EXPECT_EQ(picture.pixels.size(), QSize(400, 300));
    EXPECT_EQ(picture.units, QSize(4000, 3000));
    // An opaque photo keeps its format, unlike the pictures above, which are converted to
    // premultiplied alpha.
    EXPECT_EQ(picture.pixels.format(), QImage::Format_RGB32);
}

TEST_F(Display, PictureHoldsThePixelsOfItsBoxAndIsDecodedAgainOnlyWhenTheBoxGrows)
{
    QQuickWindow window;
    window.resize(400, 400);
    FilePicture picture(window.contentItem());
    picture.setSize({80, 80});
    writeFile(folder.filePath("picture.png"), onePng(1024, 512, 16));
    picture.setPath(folder.filePath("picture.png"));
    clock.advance(0ms);
    // The picture is twice as wide as high, so a box of 80 x 80 holds 80 x 40 of it, and one of
    // 160 x 240 holds 160 x 80.
    EXPECT_EQ(picture.heldPixels(), QSize(80, 40));

    // Listens only after the first decoding, so the single signal expected at the end belongs to
    // the grown box and the shrunk box adds none.
    const QSignalSpy decoded(&picture, &FilePicture::loadedChanged);
    picture.setSize({160, 240});
    clock.advance(0ms);
    EXPECT_EQ(picture.heldPixels(), QSize(160, 80));
    picture.setSize({60, 60});
    clock.advance(0ms);
    EXPECT_EQ(picture.heldPixels(), QSize(160, 80)) << "kept when the box shrinks";
    EXPECT_EQ(decoded.size(), 1);
}

// A view being left keeps its pictures as they are, those that it makes afterwards too, so that none of them is decoded
// ahead of the next view's.
TEST_F(Display, PictureMadeBelowAViewBeingLeftIsNotDecoded)
{
    QQuickWindow window;
    window.resize(400, 400);
    QQuickItem leaving(window.contentItem());
    QQuickItem staying(window.contentItem());
    writeFile(folder.filePath("picture.png"), onePng(64, 64));
    // Called before either picture exists: the mark belongs to the item, and `late` has to find it
    // on its parent. `shown`, under a sibling that is not marked, is decoded as usual.
    FilePicture::keepWhatIsHeldBelow(leaving);
    FilePicture late(&leaving);
    FilePicture shown(&staying);
    for (FilePicture *picture : {&late, &shown}) {
        picture->setSize({80, 80});
        picture->setPath(folder.filePath("picture.png"));
    }
    clock.advance(0ms);
    EXPECT_FALSE(late.isLoaded());
    EXPECT_TRUE(shown.isLoaded());
}

// The render thread only draws what the loop looked up for it, and a mask whose sheet was let go comes in with it.
TEST_F(Display, PictureIsCutToAMaskWhoseSheetComesBackAfterThePicture)
{
    assets.enqueue(writeAtlas("mask", entry("leftHalf", 0, 8), Qt::white, Qt::transparent), 1,
                   AssetManager::Keeping::WhileShown);
    assets.loadQueue([](double) {});
    clock.advance(0ms);
    assets.releaseLoaded();
    AssetManager::letGoOfUnshown();
    ASSERT_FALSE(AssetManager::holds("leftHalf"));
    writeAtlas("picture", {}, Qt::red, Qt::red);

    MaskedPicture shown(folder.filePath("picture.png"));
    // Stops as soon as the picture is there, while its mask is still on its way. A full advance
    // could bring in both and hide the state that the next check looks at.
    ASSERT_TRUE(clock.advanceUntil([&] { return shown.picture.isLoaded(); }, 0ms));
    EXPECT_EQ(shown.window.grabWindow().pixelColor(70, 40), QColor(Qt::red)) << "uncut until its mask is back";

    clock.advance(0ms);
    // Nothing else in this test holds the mask's sheet, so the picture itself must.
    EXPECT_TRUE(AssetManager::holds("leftHalf")) << "held while the picture is cut to it";
    // The picture has to redraw by itself when the mask arrives, as neither its path nor its size
    // has changed since the last grab.
    const QImage seen = shown.window.grabWindow();
    EXPECT_EQ(seen.pixelColor(10, 40), QColor(Qt::red));
    EXPECT_EQ(seen.pixelColor(70, 40), QColor(Qt::green));
}
