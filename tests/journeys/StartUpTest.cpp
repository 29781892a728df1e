/*
 * Checks what a launch shows, plays, removes and draws, by driving the whole game through the
 * Journey fixture. Tests that look at the launch itself create the game with `game.emplace` once
 * the storage is prepared; the others go through `startGame`, `restartGame` or `logIn`. Leftovers
 * of an earlier run come from files written into the storage directory or from ending the game
 * with `game.reset()`.
 */
#include "support/Files.h"
#include "support/Journey.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

using StartUp = Journey;

TEST_F(StartUp, SplashGivesWayToTheLoginScreenAndItsMusic)
{
    game.emplace(settings, stageSize);
    EXPECT_EQ(screen(), "Splash");
    waitFor("Login");
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_THAT(speaker.audible(), ElementsAre("BGM0"));
    EXPECT_EQ(text("version"), "Version:1.0.0");
    EXPECT_EQ(store().dbVersion(), "0.0.2");
    EXPECT_TRUE(device.keptAwake);
}

TEST_F(StartUp, PictureFilesThatAnOlderGameLeftAreRemovedAndNothingElse)
{
    const QDir storage(settings.storageDir);
    // Just the first name is to go: the prefix with nothing after it, or with `notes.txt` after
    // it, is not enough.
    for (const char *name : {"pixels-a1B2c3", "pixels-notes.txt", "pixels-", "mine.txt"})
        writeFile(storage.filePath(name), "left");
    game.emplace(settings, stageSize);
    EXPECT_FALSE(storage.exists("pixels-a1B2c3"));
    for (const char *name : {"pixels-notes.txt", "pixels-", "mine.txt"})
        EXPECT_TRUE(storage.exists(name)) << name;
}

TEST_F(StartUp, ADownloadStoppedByQuittingOrByAKillLeavesNothingAtTheNextLaunch)
{
    const QString temp = settings.storageDir + "/lexorindata/temp";
    network.setLink({.pieceTime = 1s});
    tapLogIn(amy);
    waitFor("DialogBox");
    tap("BTN-YES");
    // Quitting before a `.part` file exists would let the next check pass with no download to
    // stop.
    waitUntil([&] { return !QDir(temp).entryList({"*.part"}, QDir::Files).isEmpty(); }, "a download under way");
    game.reset();
    EXPECT_TRUE(filesIn(temp).isEmpty());

    // A kill leaves the body so far.
    writeFile(temp + "/Book1-media.zip.part", "the body so far");
    startGame();
    EXPECT_TRUE(filesIn(temp).isEmpty());
}

TEST_F(StartUp, WarmingUpThePopUpsWritesNoCheckInAndPlaysNothing)
{
    logIn(amy);
    store().currentWeekTable()->user_login = "0000000";
    // Saved so that the restart reads the cleared week back, and a check-in written during the
    // launch would show.
    store().update();
    speaker.takeStarted();

    restartGame();
    wait(5s);
    EXPECT_EQ(store().currentWeekTable()->user_login, "0000000");
    EXPECT_THAT(speaker.started(), ElementsAre("BGM0"));
}

TEST_F(StartUp, MinimisingIsTheBackgroundButLosingTheFocusIsNot)
{
    startGame();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_THAT(speaker.playing(), ElementsAre("BGM0"));

    wait(3s);
    Stage::instance().window().showMinimized();
    EXPECT_THAT(speaker.playing(), IsEmpty());
    wait(2s);
    const Clip &koala = clipOf("koala");
    const int frame = koala.currentFrame();
    wait(300ms);
    EXPECT_EQ(koala.currentFrame(), frame);

    Stage::instance().window().showNormal();
    // The music goes on from where it was held: 3 s had played, and the 2.3 s spent minimised do
    // not count.
    EXPECT_EQ(speaker.startOf("BGM0"), 3s);
    wait(300ms);
    EXPECT_NE(koala.currentFrame(), frame);
}

TEST_F(StartUp, ScreenWithoutAnimationDrawsNoFrames)
{
    logIn(amy);
    tap("BTN-LIBRARY");
    QTest::qWait(50);

    const QSignalSpy frames(&Stage::instance().window(), &QQuickWindow::afterRendering);
    wait(10s);
    // Real time for the event loop, so that a late frame would still be counted.
    QTest::qWait(50);
    EXPECT_EQ(frames.size(), 0);

    tap("BTN-BACK");
    // Proves that the spy does see frames, without which the zero above would mean nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frames.isEmpty(); }));
}
