#pragma once

#include "Main.h"
#include "platform/clock/Random.h"
#include "support/FakeDevice.h"
#include "support/FakeSchool.h"
#include "support/FakeSecretStore.h"
#include "support/FakeSpeaker.h"
#include "support/ManualClock.h"
#include "support/Player.h"
#include "support/Printers.h"
#include "support/TestBook.h"

/// The real game, off screen and on the manual clock, with a school that knows two pupils and one small book.
/// Any warning from QML fails the test, and a step that cannot be taken ends it.
class Journey : public testing::Test {
protected:
    static inline const Pupil amy{"amy001", "apple123", "林小美", "Amy"};
    static inline const Pupil ben{"ben002", "banana456", "陳大文", "Ben"};

    /// How a quiz is played: this many questions right, the rest wrong.
    struct Answers {
        int rightCount;
    };
    static constexpr Answers AllRight{std::numeric_limits<int>::max()};
    static constexpr Answers AllWrong{0};

    explicit Journey(quint32 seed = 1);
    ~Journey() override;

    /// Gives the school the two books that ./run plays with.
    void addSampleBooks();

    /// Launches the game and waits for the log-in screen.
    void startGame();
    /// Ends it on the spot, as a kill would: nothing gets the chance to be saved.
    void killGame() { game.reset(); }
    void restartGame();
    void sendToBackground();
    void bringToForeground();

    /// Lets time pass.
    void wait(Millis duration);
    void waitUntil(const std::function<bool()> &reached, const QString &what, Millis limit = 120s);
    /// Waits for a screen or a pop-up.
    void waitFor(const QString &view);
    /// Waits until neither the busy nor the progress pop-up is up.
    void waitUntilIdle();

    static bool sees(const QString &name) { return Player::find(name) != nullptr; }
    static QString screen() { return Player::screenName(); }
    static QStringList popUps() { return Player::popUpNames(); }
    /// A visible item, one of its properties, and its text.
    static QQuickItem &item(const QString &name);
    static QVariant property(const QString &name, const char *property) { return item(name).property(property); }
    static QString text(const QString &name) { return property(name, "text").toString(); }
    /// The clip that a visible clip view shows.
    static Clip &clipOf(const QString &name) { return *property(name, "source").value<Clip *>(); }
    /// The "day" or "task" marks in order: x is ticked, - is missed, . is open.
    static QString marks(const QString &kind);

    void tap(const QString &name);
    /// Replaces what an input holds.
    void type(const QString &input, const QString &keys);
    /// Saves what the stage shows as screenshots/<width>x<height>/<name>.png in the build folder.
    void screenshot(const QString &name);

    /// Fills in the form, starting the game if need be, and taps the log-in button.
    void tapLogIn(const Pupil &pupil);
    /// All the way to the book menu, agreeing to the download.
    void reachBookMenu(const Pupil &pupil);
    /// The same, and closes the status pop-ups.
    void logIn(const Pupil &pupil);
    void closeStatusPopUps();
    /// From the book menu.
    void logOut();

    /// From the book menu or the level grid to the quiz's countdown. Levels count from 1.
    void openLevel(int level);
    /// The same from the book menu.
    void openRetryQuiz();
    /// Waits until the options take a tap; false if the result pane comes instead.
    bool waitForQuestion();
    /// Each waits for a question and taps an option at once.
    void answerRight() { answer(true); }
    void answerWrong() { answer(false); }
    /// Answers what is left of the quiz, and stops as the result pane comes up and the upload begins.
    void finishQuiz(Answers answers);
    /// Waits for the upload, closes whatever notice or status it brings up, then closes the result pane.
    void closeResult();
    /// All of the above; ends on the level grid.
    void playLevel(int level, Answers answers);

    static SOManager &store() { return SOManager::instance(); }

    ManualClock clock;
    Random random;
    FakeDevice device;
    FakeSecretStore keyStore;
    FakeSpeaker speaker;
    FakeNetwork network;
    FakeSchool school{network};
    /// Read at each start.
    Settings settings;
    QSize stageSize{540, 960};
    std::optional<Main> game;

private:
    void answer(bool right);
};
