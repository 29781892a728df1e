/*
 * Pauses a quiz at many moments, by button or by sending the game to the background, and checks
 * that it goes on from exactly where it stood. The helper pauseAndContinue() compares a snapshot
 * of visible state before and after a minute's pause, and the sounds before and after continuing.
 * Waits between pauses add up as if the pauses had not happened, which is what the exact times
 * rely on. Further tests leave a quiz halfway and keep the weekly recheck away from it.
 */
#include "support/Journey.h"

using namespace testing;

namespace {

class QuizPause : public Journey {
protected:
    /// All that moves in a quiz.
    QString state()
    {
        QStringList parts = {text("indicator"), text("time")};
        // Parts that are not visible add nothing, so the string also changes when one appears or
        // vanishes.
        if (sees("countdown"))
            parts << property("countdown", "frame").toString() << property("countdown", "opacity").toString();
        for (const char *name : {"RightAnime", "WrongAnime", "Bear-TimeEnough", "Bear-TimeNotEnough"}) {
            if (sees(name)) parts << name << QString::number(property(name, "source").value<Clip *>()->currentFrame());
        }
        return parts.join(' ');
    }

    /// Pauses for a minute, during which nothing may move or sound, and after which the same sounds must go on.
    void pauseAndContinue(const char *when)
    {
        SCOPED_TRACE(when);
        QStringList sounds = speaker.audible();
        // "Ding0" sounds on tapping continue. Removing any left from an earlier tap lets the final
        // check expect it exactly once.
        sounds.removeAll("Ding0");
        const QString before = state();

        tap("BTN-STOP");
        // Clears the log after the tap on stop, so that only sounds started during the pause are
        // caught.
        speaker.takeStarted();
        wait(1min);
        EXPECT_EQ(state(), before);
        EXPECT_THAT(speaker.playing(), IsEmpty());
        EXPECT_THAT(speaker.started(), IsEmpty());

        tap("BTN-CONTINUE");
        // Checked with no wait, so the sounds must be back at the moment of the tap.
        EXPECT_THAT(speaker.audible(), UnorderedElementsAreArray(sounds + QStringList{"Ding0"}));
    }
};

} // namespace

TEST_F(QuizPause, EveryStateGoesOnFromWhereItStood)
{
    logIn(amy);
    playLevel(1, AllWrong); // Its stopped music must not come back with the next quiz's continue.
    openLevel(1);

    wait(1500ms);
    pauseAndContinue("in the countdown");
    EXPECT_EQ(speaker.startOf("countdown"), 1500ms);
    // 1500 ms and 2400 ms make 3.9 s of a countdown that lasts 4.5 s, so it must still be visible;
    // had the paused minute counted, it would be long over.
    wait(2400ms);
    EXPECT_TRUE(sees("countdown"));
    waitForQuestion();

    wait(600ms);
    pauseAndContinue("before the timer starts");
    // The timer starts 1 s after the question appears: 600 ms passed before the pause and 400 ms
    // follow. The next 2 s bring 10.0 down to 8.0.
    wait(400ms + 2s);
    EXPECT_EQ(text("time"), "8.0");
    pauseAndContinue("while the time runs");
    wait(6s);
    EXPECT_EQ(text("time"), "2.0");
    pauseAndContinue("in the last seconds");
    // With the 8 s already used this makes 9.95 s, the 199th tick of 50 ms, at which the time-out
    // comes.
    wait(1950ms);
    ASSERT_THAT(speaker.audible(), Contains("BEEP"));
    pauseAndContinue("at the time-out");

    answerRight();
    wait(300ms);
    pauseAndContinue("before the verdict");
    // The verdict comes 500 ms after the answer: 300 ms before the pause, 199 ms here and the last
    // one below.
    wait(199ms);
    EXPECT_FALSE(sees("RightAnime"));
    wait(1ms + 250ms);
    EXPECT_TRUE(sees("RightAnime"));
    pauseAndContinue("in the answer clip");
    EXPECT_EQ(speaker.startOf("Right"), 250ms);

    waitForQuestion();
    EXPECT_EQ(text("indicator"), "03/04");
    finishQuiz(AllRight);
    // One time-out and three right answers at the full 200 each; time lost to a pause would have
    // lowered the score.
    EXPECT_EQ(text("score"), "600");
}

TEST_F(QuizPause, RecordingGoesOnAndStillStartsTheTimer)
{
    school.addBook(TestBook({.types = "ListenAndChoose"}));
    logIn(amy);
    openLevel(1);
    waitForQuestion();
    const QString word = text("listeningText");

    wait(200ms);
    pauseAndContinue("in the recording");
    EXPECT_EQ(speaker.startOf(word), 200ms);
    waitUntil([&] { return !speaker.playing().contains(word); }, "the recording's end");
    // After a recording the timer starts at its end without the usual second of delay, so 1 s
    // later it shows 9.0.
    wait(1s);
    EXPECT_EQ(text("time"), "9.0");
    EXPECT_THAT(speaker.audible(), ElementsAre("BGM2"));
}

TEST_F(QuizPause, QuizWaitsForThePupilAfterTheBackground)
{
    logIn(amy);
    openLevel(1);
    waitForQuestion();
    wait(3s);

    // The second absence begins with the pause pop-up already open. It must not set the quiz
    // going, and one tap on continue must still be enough afterwards.
    for (int absence = 0; absence < 2; ++absence) {
        sendToBackground();
        wait(10min);
        bringToForeground();
        wait(1min);
        EXPECT_TRUE(sees("BTN-CONTINUE"));
        EXPECT_EQ(text("time"), "8.0");
        EXPECT_THAT(speaker.playing(), IsEmpty());
    }
    tap("BTN-CONTINUE");
    wait(1s);
    EXPECT_EQ(text("time"), "7.0");
    EXPECT_THAT(speaker.audible(), ElementsAre("BGM2"));

    finishQuiz(AllRight);
    sendToBackground();
    bringToForeground();
    EXPECT_FALSE(sees("BTN-CONTINUE")) << "a finished quiz has nothing to pause";
}

TEST_F(QuizPause, LeavingKeepsNothingOfTheQuiz)
{
    logIn(amy);
    openLevel(1);
    // A copy taken before the first answer, to compare with the stored data after leaving.
    const LearnData before = store().selectedLearnData();
    answerWrong();
    answerRight();
    answerRight();
    answerRight();
    // The four questions are answered, but the last answer clip is still running, so the result
    // has not been reached and must not be saved.
    wait(700ms);

    tap("BTN-STOP");
    tap("BTN-EXIT");
    wait(10s);
    EXPECT_EQ(screen(), "LevelMenu");
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_THAT(speaker.playing(), ElementsAre("BGM1"));
    EXPECT_EQ(store().selectedLearnData(), before);
    EXPECT_THAT(store().currentWaitUpload().tempUsageHistory, IsEmpty());
    EXPECT_TRUE(school.history(amy.account).isEmpty());

    EXPECT_TRUE(AssetManager::texture("BG-GAME").isNull());
    EXPECT_EQ(QuestionResManager::instance().gafObject()["RightAnime"], nullptr);
}

TEST_F(QuizPause, WeeklyRecheckNeverCoversALevelStartOrAQuiz)
{
    logIn(amy);
    tap("BTN-BOOK1");
    waitFor("LevelMenu");
    clock.setNow(clock.now().addDays(1));
    waitUntil([] { return popUps().contains("ProcessBox"); }, "the recheck of a new day", 4min);
    // Taken as soon as the recheck shows, because waiting for it to finish uses up part of the
    // three minutes until the next.
    const Millis nextRecheck = clock.elapsed() + 3min;
    waitUntilIdle();
    closeStatusPopUps();

    clock.setNow(clock.now().addDays(1));
    // Stops 500 ms before the next recheck is due, so that it falls into the start of the level.
    wait(nextRecheck - clock.elapsed() - 500ms);
    network.clearLog();
    openLevel(1);
    tap("BTN-STOP");
    wait(10min);
    EXPECT_THAT(network.requests(), IsEmpty());
    EXPECT_TRUE(sees("BTN-CONTINUE"));
}
