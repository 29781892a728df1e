/*
 * Follows a quiz from the countdown through its questions to the result, checking what is visible,
 * audible and on the timer at exact moments. Times are counted from the return of
 * waitForQuestion(): without a recording the timer starts 1 s later, and it moves in ticks of 50
 * ms. In the books used here "option:0" is the right answer. The last two tests feed the game
 * books with damaged media or unplayable levels, which it has to get through without a message.
 */
#include "support/Journey.h"

#include <QJsonDocument>

using namespace testing;

namespace {

class Quiz : public Journey {
protected:
    // The book has to be given before the log-in. On return the first question has just appeared
    // and its time has not started.
    void reachFirstQuestion(const TestBook &book = TestBook())
    {
        school.addBook(book);
        logIn(amy);
        openLevel(1);
        waitForQuestion();
    }

    // Gives the visible names in the order they were passed, so expected strings must keep that
    // order; an empty string means that none is visible.
    static QString visibleOf(const QStringList &names)
    {
        QStringList visible = names;
        visible.removeIf([](const QString &name) { return !sees(name); });
        return visible.join(' ');
    }

    static QString visibleOptions() { return visibleOf({"option:0", "option:1", "option:2", "option:3"}); }
    void waitForClip(const QString &name)
    {
        waitUntil([&] { return sees(name); }, name);
    }
};

} // namespace

TEST_F(Quiz, CountdownLeadsToTheFirstQuestion)
{
    logIn(amy);
    openLevel(1);
    EXPECT_THAT(speaker.playing(), ElementsAre("countdown"));

    // The first picture comes within half a second and each stays for 1 s. The fourth wait
    // therefore ends at 4.5 s, when the first question must be there.
    wait(500ms);
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(property("countdown", "frame"), step);
        EXPECT_EQ(text("indicator"), "00/00");
        EXPECT_EQ(text("time"), "0.0");
        EXPECT_EQ(visibleOptions(), "");
        wait(1s);
    }
    EXPECT_FALSE(sees("countdown"));
    EXPECT_EQ(text("indicator"), "01/04");
    EXPECT_EQ(text("time"), "10.0");
    EXPECT_THAT(speaker.audible(), Contains("BGM2"));
}

TEST_F(Quiz, EachTypeShowsItsOwnPartsAndIsReportedByItsCode)
{
    // `parts` lists the visible parts in the order used by the check below, and `code` is what the
    // school's history must contain for the type.
    const struct {
        QString type;
        QString code;
        QString parts;
        bool hasPictureOptions;
    } types[] = {
        {"PictureToWord", "PTW", "picture", false},
        {"SoundToWord", "STW", "BTN-SOUND", false},
        {"EnglishToChinese", "ETC", "questionText", false},
        {"FillInTheBlanks", "FIB", "picture sentence", false},
        {"SoundToPicture", "SIP", "BTN-SOUND", true},
        {"Unscramble", "UNS", "picture sentence", false},
        {"Grouping", "GRO", "questionText caption", false},
        {"GroupingByPic", "GBP", "questionText caption", true},
        {"ListenAndChoose", "LAC", "BTN-SOUND listeningText", false},
    };
    // One level for each type with a single question: row 0 is level 1, and answering it right
    // opens the next level.
    TestBook book({.levels = 9, .questionsPerLevel = 1});
    for (int row = 0; row < 9; ++row)
        book.setCell("LevelSet", row, "Type", types[row].type);
    school.addBook(book);
    logIn(amy);

    int level = 0;
    for (const auto &[type, code, parts, hasPictureOptions] : types) {
        SCOPED_TRACE(type);
        openLevel(++level);
        waitForQuestion();
        wait(0ms);
        EXPECT_EQ(visibleOf({"picture", "sentence", "BTN-SOUND", "questionText", "listeningText", "caption"}), parts);
        EXPECT_EQ(property("optionPicture:3", "loaded"), hasPictureOptions);
        // Options show either a picture or a text, so the text is empty exactly when pictures are
        // used.
        EXPECT_EQ(text("option:3").isEmpty(), hasPictureOptions);
        // The bool counts as 1 or 0: exactly one recording plays for a type with a sound button,
        // and none for the others.
        EXPECT_EQ(speaker.playing().filter("word").size(), parts.contains("BTN-SOUND"));
        EXPECT_TRUE(!sees("picture") || property("picture", "loaded").toBool());

        tap("option:0");
        waitFor("ResultViewer");
        EXPECT_EQ(text("rate"), "100%");
        closeResult();
        EXPECT_THAT(QJsonDocument(school.history(amy.account).last().toObject()).toJson().toStdString(),
                    HasSubstr(code.toStdString()));
    }
}

TEST_F(Quiz, TapLeavesOnlyTheChosenOptionAndIsJudgedHalfASecondLater)
{
    reachFirstQuestion();
    // One second passes before the timer starts and one on the timer, which is why 9.0 is shown
    // later: the time stops at the tap.
    wait(2s);
    tap("option:2");
    EXPECT_EQ(visibleOptions(), "option:2");
    EXPECT_EQ(property("option:2", "selected"), true);

    // A second tap must not start the half second anew, so the verdict is still due 500 ms after
    // the first.
    tap("option:2");
    wait(499ms);
    EXPECT_EQ(visibleOf({"WrongAnime", "veil"}), "");
    wait(1ms);
    EXPECT_EQ(visibleOf({"RightAnime", "WrongAnime", "Bear-TimeNotEnough", "veil"}),
              "WrongAnime Bear-TimeNotEnough veil");
    EXPECT_THAT(speaker.audible(), Contains("Wrong"));
    EXPECT_EQ(text("time"), "9.0");

    waitForQuestion();
    EXPECT_FALSE(sees("veil"));
    EXPECT_EQ(text("indicator"), "02/04");
    EXPECT_EQ(text("time"), "10.0");
    EXPECT_TRUE(sees("Bear-TimeEnough"));

    // 1 s of delay and 7.5 s on the timer leave 2.5 s, which lies within the last three seconds
    // and their warning sound.
    wait(8500ms);
    ASSERT_THAT(speaker.audible(), Contains("countdown3s"));
    tap("option:0");
    EXPECT_THAT(speaker.playing(), Not(Contains("countdown3s")));
    wait(500ms);
    EXPECT_EQ(visibleOf({"RightAnime", "WrongAnime", "Bear-TimeEnough"}), "RightAnime Bear-TimeEnough");
    EXPECT_THAT(speaker.audible(), Contains("Right"));

    finishQuiz(AllRight);
    EXPECT_EQ(visibleOf({"RightAnime", "veil"}), "veil") << "the last verdict's veil stays under the pane";
    // The numbers fit 100 points for a right answer and 10 for each second left: 125 + 200 + 200,
    // and nothing for the wrong first answer.
    EXPECT_EQ(text("score"), "525") << "2.5 s saved, then twice the full 10 s";
}

TEST_F(Quiz, TimeRunsOutAfterAWarningAndCountsAsWrong)
{
    reachFirstQuestion();
    // 139 ticks are 6.95 s, one tick before the three-second mark at which the bear changes.
    wait(1s + 139 * 50ms);
    EXPECT_EQ(text("time"), "3.1");
    EXPECT_TRUE(sees("Bear-TimeEnough"));
    wait(50ms);
    EXPECT_TRUE(sees("Bear-TimeNotEnough"));

    // 140 ticks are gone, so this reaches the 198th, the last one before the time-out.
    wait(58 * 50ms);
    EXPECT_THAT(speaker.audible(), UnorderedElementsAre("BGM2", "countdown3s"));
    wait(50ms);
    EXPECT_EQ(text("time"), "0.0");
    EXPECT_THAT(speaker.audible(), UnorderedElementsAre("BGM2", "BEEP"));

    // After the time-out a tap must choose nothing, so the four options stay visible and the
    // verdict is still wrong.
    tap("option:0");
    wait(500ms);
    EXPECT_EQ(visibleOptions(), "option:0 option:1 option:2 option:3");
    EXPECT_TRUE(sees("WrongAnime"));

    finishQuiz(AllRight);
    EXPECT_EQ(text("rate"), "75%");
    EXPECT_THAT(store().selectedLearnData().wrongwords, SizeIs(1));
}

TEST_F(Quiz, TimeWaitsForTheRecordingUnlessItIsReplayed)
{
    reachFirstQuestion(TestBook({.types = "SoundToWord"}));
    const auto isSpeaking = [&] { return !speaker.audible().filter("word").isEmpty(); };
    const auto isMusicHeard = [&] { return speaker.audible().contains("BGM2"); };

    EXPECT_TRUE(isSpeaking());
    EXPECT_FALSE(isMusicHeard());
    // The music is held back while the recording speaks and the time stands at 10.0. Both go on
    // when it ends, with no further second of delay.
    waitUntil([&] { return !isSpeaking(); }, "the recording's end");
    EXPECT_TRUE(isMusicHeard());
    EXPECT_EQ(text("time"), "10.0");
    wait(500ms);
    EXPECT_EQ(text("time"), "9.5");
    answerRight();

    waitForQuestion();
    // Tapping for a replay starts the time at once instead of after the recording, so 3 s later it
    // shows 7.0.
    tap("BTN-SOUND");
    wait(3s);
    EXPECT_EQ(text("time"), "7.0");
    answerRight();

    // This answer comes while the recording still speaks. It cuts the recording off and brings the
    // music back before any time has run, so the timer stays at 10.0 to the end.
    answerRight();
    EXPECT_FALSE(isSpeaking());
    EXPECT_TRUE(isMusicHeard());
    tap("BTN-SOUND");
    EXPECT_TRUE(isSpeaking());
    waitForClip("RightAnime");
    // The verdict cuts off a replay that was started after the answer.
    EXPECT_FALSE(isSpeaking());
    tap("BTN-SOUND");
    wait(700ms);
    EXPECT_EQ(text("time"), "10.0") << "a replay after the answer starts no timer";
}

TEST_F(Quiz, QuestionIsAskedWithoutItsMissingOrDamagedMedia)
{
    TestBook book({.types = "SoundToPicture"});
    // Assigning replaces the whole map: the files named here hold text that is neither sound nor
    // picture, and other words have no entry.
    book.media = {{"U1/mp3/word1x1.mp3", "no mp3"}, {"U1/mp3/word1x2.mp3", "no mp3"}, {"U1/png/word1x1.png", "no png"}};
    reachFirstQuestion(book);

    // waitForQuestion() gives false once the quiz is over, which ends the loop at the result.
    while (waitForQuestion()) {
        EXPECT_EQ(property("BTN-SOUND", "usable"), false);
        EXPECT_THAT(speaker.audible(), Contains("BGM2"));
        // With no recording to wait for, the timer falls back to starting after 1 s, so it shows
        // 10.0 here and 9.0 a second later.
        wait(1s);
        EXPECT_EQ(text("time"), "10.0");
        wait(1s);
        EXPECT_EQ(text("time"), "9.0");
        tap("option:0");
    }
    EXPECT_EQ(text("rate"), "100%");
}

TEST_F(Quiz, LevelThatCannotBePlayedReturnsQuietlyToTheGrid)
{
    // Three ways to spoil a level: more questions than the four it otherwise has, no questions,
    // and a time that is not a number.
    school.addBook(TestBook()
                       .setCell("LevelSet", 0, "Question", 5)
                       .setCell("LevelSet", 1, "Question", 0)
                       .setCell("LevelSet", 2, "Time", "soon"));
    // Two passed levels open the third, so that all three can be tapped.
    school.editRecord(amy.account).passedLevels[1] = 2;
    logIn(amy);

    for (int level = 1; level <= 3; ++level) {
        openLevel(level);
        wait(100ms);
        EXPECT_EQ(screen(), "LevelMenu") << level;
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_THAT(speaker.playing(), ElementsAre("BGM1"));
    }
    // A level that could not start must not leave a score behind.
    EXPECT_THAT(store().selectedLearnData().bestscore, IsEmpty());
}
