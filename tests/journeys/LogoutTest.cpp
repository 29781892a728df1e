/*
 * Logs pupils out, by their own wish or because the school disabled the account, and checks what
 * is left behind. Being turned away must end on the login screen with no pop-up open and no sound
 * playing, whichever screen the pupil was on. The fake school, clock, network and speaker of the
 * fixture are shared by the steps of a test, so a loop has to undo the disabling before its next
 * log-in. The last test swaps pupils instead and checks that results stay with the pupil who
 * earned them.
 */
#include "support/Journey.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Logout = Journey;

namespace {

/// The music that plays or waits paused, and so could be heard again.
QStringList heldMusic()
{
    using namespace SoundTag;
    QStringList held;
    for (const QString tag : {LOGIN_MUSIC, MENU_MUSIC, RETRY_MUSIC, QUIZ_MUSIC, RESULT_MUSIC}) {
        // Paused music is missing from speaker.playing() but still has a status other than STOP,
        // so both have to be checked.
        if (SoundResManager::instance().lookSoundStatus(tag) != SoundStatus::STOP) held << tag;
    }
    return held;
}

} // namespace

TEST_F(Logout, PupilIsAskedFirstAndReturnsToTheLoginMusic)
{
    logIn(amy);
    tap("BTN-LOGOUT");
    tap("BTN-NO");
    EXPECT_EQ(screen(), "BookMenu");
    logOut();
    wait(1s);
    EXPECT_THAT(speaker.playing(), ElementsAre("BGM0"));
    EXPECT_TRUE(clipOf("koala").isPlaying());
}

TEST_F(Logout, DisabledPupilIsTurnedAwayFromEveryScreen)
{
    // Each entry is the list of taps that leads from the book menu to one screen; the empty one
    // stays on the book menu.
    const QList<QStringList> ways = {
        {},
        {"BTN-OptionIcon"},
        {"BTN-BOOK1"},
        {"BTN-BREAK"},
        {"BTN-SCHEDULE"},
        {"BTN-WEEKLY"},
        {"BTN-LIBRARY"},
        {"BTN-LIBRARY", "BTN-VOCABULARY", "row:0"},
        {"BTN-LIBRARY", "BTN-WRONG", "star:0"},
        {"BTN-LIBRARY", "BTN-DICTIONARY"},
    };
    for (const QStringList &way : ways) {
        SCOPED_TRACE(way.join(", "));
        // The previous round left the account disabled, which would spoil this log-in.
        school.setDisabled(amy.account, false);
        logIn(amy);
        LearnData &progress = store().editSelectedLearnData();
        progress.pass = 1;
        // One word in both lists gives the vocabulary and wrong-word pages an entry, so that
        // "row:0" and "star:0" can be tapped.
        progress.wrongwords = progress.starwords = {"W1x1"};
        for (const QString &button : way)
            tap(button);

        school.setDisabled(amy.account);
        clock.setNow(clock.now().addDays(1));
        // The weekly recheck comes every three minutes, so 200 s is enough for one to run on the
        // new day and meet the refusal.
        wait(200s);
        ASSERT_EQ(text("title"), LangSet::instance().Error_AccountDisable_1_2());
        tap("BTN-YES");
        wait(1s);
        EXPECT_EQ(screen(), "Login");
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_THAT(speaker.playing(), IsEmpty());
    }
}

TEST_F(Logout, DisabledPupilIsTurnedAwayFromTheResultOfAQuiz)
{
    for (const bool isRetry : {false, true}) {
        SCOPED_TRACE(isRetry ? "the retry quiz" : "a level");
        school.setDisabled(amy.account, false);
        logIn(amy);
        if (isRetry) {
            // The retry quiz is made from the wrong words, so writing two of them here spares
            // playing a level badly first.
            store().editSelectedLearnData().wrongwords = {"W1x1", "W1x2"};
            openRetryQuiz();
        } else {
            openLevel(1);
        }
        // Disabling comes after the quiz has opened, so the refusal is met when the result is
        // reported and the dialog lies over the result.
        school.setDisabled(amy.account);
        finishQuiz(AllRight);
        waitUntilIdle();
        ASSERT_EQ(text("title"), LangSet::instance().Error_AccountDisable_1_2());
        ASSERT_EQ(screen(), "Evaluation");
        wait(20s);
        ASSERT_THAT(speaker.playing(), ElementsAre("BGM2-1")) << "the jingle is over";

        tap("BTN-YES");
        wait(1s);
        EXPECT_EQ(screen(), "Login");
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_THAT(speaker.playing(), IsEmpty());
        EXPECT_THAT(heldMusic(), IsEmpty());
    }
}

TEST_F(Logout, AbandonsALevelThatIsStarting)
{
    logIn(amy);
    tap("BTN-BOOK1");
    school.setDisabled(amy.account);
    WeeklyTableUpdate::instance().run(WeeklyTableUpdate::JobType::FullUpdate);
    wait(500ms);
    // The pop-up of the job keeps fingers away, so no pupil can do this; the root must cope all the same.
    ProcessBox::instance().hide();
    tap("level:0");
    waitFor("DialogBox");
    ASSERT_EQ(screen(), "LevelMenu");
    tap("BTN-YES");
    // The countdown of a level takes 4.5 s, so a start that survived the log-out would show or
    // sound within these 10 s.
    wait(10s);
    EXPECT_EQ(screen(), "Login");
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_THAT(speaker.playing(), IsEmpty());
    EXPECT_THAT(heldMusic(), IsEmpty());
}

TEST_F(Logout, NothingOfOnePupilReachesTheNext)
{
    logIn(amy);
    tap("BTN-BOOK1");
    playLevel(1, AllRight);
    network.cut();
    // This result cannot be sent while the network is cut, so it is still waiting when Amy logs
    // out.
    playLevel(2, AllWrong);
    network.restore();
    tap("BTN-BACK");
    logOut();

    logIn(ben);
    EXPECT_EQ(store().selectedLearnData().pass, 0);
    EXPECT_THAT(store().selectedLearnData().wrongwords, IsEmpty());
    tap("BTN-WEEKLY");
    EXPECT_THAT(text("student").toStdString(), testing::StartsWith(" Ben "));
    EXPECT_EQ(text("progress:0"), "0");
    tap("BTN-BACK");
    tap("BTN-BOOK1");
    playLevel(1, AllWrong);
    EXPECT_EQ(school.history(ben.account).size(), 1);
    // Still one: Amy's waiting level is not sent during Ben's session, nor counted as his. It
    // arrives when she logs in again, which makes two.
    EXPECT_EQ(school.history(amy.account).size(), 1);

    tap("BTN-BACK");
    logOut();
    logIn(amy);
    EXPECT_EQ(school.history(amy.account).size(), 2);
    EXPECT_EQ(school.passedLevel(ben.account, 1), 0);
}
