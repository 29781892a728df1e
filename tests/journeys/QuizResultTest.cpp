/*
 * Plays quizzes to their end and follows the result three ways: onto the result pane, into the
 * game's storage and up to the school. The expected numbers rest on levels of four questions, each
 * worth 200 points when answered right at once. Storage is tested by restarting or killing the
 * game and logging in again, since a result that was not sent has to be sent then.
 */
#include "support/Journey.h"

using namespace testing;

using QuizResult = Journey;

TEST_F(QuizResult, PaneShowsThePlayAgainstTheBestBeforeIt)
{
    // The rows are played in order on the same level and build on each other. `best` is the best
    // score before the play, so the fourth row still shows 600, as the 400 of the third did not
    // beat it.
    const struct {
        int rightCount;
        QString rate;
        QString best;
        QString score;
        int stars;
        QString jingle;
    } plays[] = {
        {0, "0%", "0", "0", 0, "LoseSound"},
        {3, "75%", "0", "600", 2, "WinSound"},
        {2, "50%", "600", "400", 1, "LoseSound"},
        {4, "100%", "600", "800", 3, "WinSound"},
    };
    logIn(amy);
    for (const auto &[rightCount, rate, best, score, stars, jingle] : plays) {
        SCOPED_TRACE(rate);
        openLevel(1);
        finishQuiz({rightCount});
        EXPECT_EQ(text("stage") + text("kind"), "1單字練習");
        EXPECT_EQ(text("rate"), rate);
        EXPECT_EQ(text("bestScore"), best);
        EXPECT_EQ(text("score"), score);
        EXPECT_EQ(property("stars", "frame"), stars);
        EXPECT_THAT(speaker.playing(), ElementsAre(jingle));

        wait(20s);
        EXPECT_THAT(speaker.playing(), Contains("BGM2-1"));
        closeResult();
        // Tiles count from 0, so this is the second level. One right answer is enough to open it,
        // and it stays open after weaker plays.
        EXPECT_EQ(property("level:1", "usable"), rightCount > 0);
    }

    const PupilRecord record = school.record(amy.account);
    EXPECT_EQ(record.passedLevels.value(1), 1);
    EXPECT_EQ(record.bests.value({1, 1}).score, 800);
    EXPECT_EQ(record.history.size(), 4);
    // The week adds up every play, 0 + 600 + 400 + 800, while the best score above keeps only the
    // highest.
    EXPECT_EQ(record.weeks.first().score(), 1800);
}

TEST_F(QuizResult, OnlyTheCloseButtonLeavesAndItCutsTheJingleShort)
{
    logIn(amy);
    openLevel(1);
    finishQuiz(AllRight);
    ProcessBox::instance().hide(); // As if the school had been quicker than the jingle.

    // Neither a tap beside the pane nor the quiz's stop button beneath it may close or cover the
    // result.
    Player::tapAt({5, 5});
    tap("BTN-STOP");
    EXPECT_THAT(popUps(), ElementsAre("ResultViewer"));

    ASSERT_THAT(speaker.playing(), Contains("WinSound"));
    tap("BTN-EVALUATION-CLOSE");
    // Time enough for the result music to follow the jingle if closing had not called it off.
    wait(20s);
    EXPECT_EQ(screen(), "LevelMenu");
    EXPECT_THAT(speaker.playing(), ElementsAre("BGM1"));
}

TEST_F(QuizResult, LevelPlayedOfflineReachesTheSchoolAfterARestart)
{
    logIn(amy);
    network.cut();
    playLevel(1, AllRight);
    ASSERT_EQ(school.passedLevel(amy.account, 1), 0);

    restartGame();
    network.restore();
    logIn(amy);
    EXPECT_EQ(school.passedLevel(amy.account, 1), 1);
    EXPECT_EQ(school.history(amy.account).size(), 1);
    EXPECT_EQ(school.record(amy.account).weeks.first().stars(), 1);
}

TEST_F(QuizResult, LevelIsDurableWithAllItsReportsBeforeThePaneShows)
{
    logIn(amy);
    openLevel(1);
    QTemporaryDir killedAtThePane;
    QObject watcher;
    // Copies the storage when the first pop-up after the start of the level enters the layer,
    // which is the state a game killed at that moment would leave. The connection fires once, so
    // later pop-ups do not overwrite the copy.
    QObject::connect(
        &Stage::instance().layer(Stage::Layer::PopUps), &QQuickItem::childrenChanged, &watcher,
        [&] {
            for (const QFileInfo &file : QDir(settings.storageDir).entryInfoList(QDir::Files))
                QFile::copy(file.filePath(), killedAtThePane.filePath(file.fileName()));
        },
        Qt::SingleShotConnection);
    finishQuiz(AllRight);
    killGame();
    ASSERT_TRUE(school.history(amy.account).isEmpty());

    // The next game starts from the copy, so what it sends can only come from what was stored by
    // then.
    settings.storageDir = killedAtThePane.path();
    logIn(amy);
    EXPECT_EQ(school.passedLevel(amy.account, 1), 1);
    EXPECT_EQ(school.history(amy.account).size(), 1);
    EXPECT_EQ(school.record(amy.account).weeks.first().levels(), 1);
    // The game must be gone before `killedAtThePane` goes out of scope and deletes the folder it
    // stores in.
    killGame();
}

TEST_F(QuizResult, RetryQuizClearsTheWordsThatAreNowKnown)
{
    logIn(amy);
    // One right answer leaves three wrong words, hence the three questions of the retry quiz. Two
    // right answers there give 67% and leave one word.
    playLevel(1, {1});
    tap("BTN-BACK");

    openRetryQuiz();
    waitForQuestion();
    EXPECT_EQ(text("indicator"), "01/03");
    finishQuiz({2});
    EXPECT_EQ(text("stage") + text("kind"), "突破重危混合題型");
    EXPECT_EQ(text("rate"), "67%");
    EXPECT_EQ(text("bestScore"), "----");
    closeResult();
    EXPECT_EQ(screen(), "BookMenu");
    EXPECT_THAT(store().selectedLearnData().wrongwords, SizeIs(1));
    EXPECT_EQ(school.history(amy.account).size(), 2);
    // The retry quiz is added to the history but does not count as a level of the week.
    EXPECT_EQ(school.record(amy.account).weeks.first().levels(), 1);

    // No question can be made for a word that the book lacks, so the quiz must give way to the
    // book menu.
    store().editSelectedLearnData().wrongwords = {"dropped from the book"};
    openRetryQuiz();
    wait(100ms);
    EXPECT_EQ(screen(), "BookMenu");
}
