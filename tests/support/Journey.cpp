/*
 * Plays the game as a pupil would, with taps and keys on visible items, while the manual clock
 * moves time on. Short steps make up the longer ones, from logging in to playing a level, and a
 * step relies on the screen that the one before it reached. A step that finds no item or waits too
 * long throws, naming what the stage shows. The message handler and the sheet reader belong to the
 * whole process and are taken out again at the end, so two journeys must not overlap.
 */
#include "support/Journey.h"

#include "support/Files.h"

#include "support/QuizKey.h"

#include <QGuiApplication>
#include <QRegularExpression>

namespace {

QtMessageHandler nextHandler = nullptr;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // QML's messages are recognised by their text alone. Whether or not one fails the test, it is
    // passed on to the earlier handler.
    const bool fromQml = message.contains(QRegularExpression("qrc:|QQml|QQuick|QFont|QImage|QPainter"));
    if (fromQml && type != QtDebugMsg) ADD_FAILURE() << message;
    nextHandler(type, context, message);
}

QImage readSheetOnce(const QString &path)
{
    // The map outlives the single test, so a sheet is decoded once per process. One that came out
    // null is tried again the next time.
    static QMap<QString, QImage> sheets;
    QImage &sheet = sheets[path];
    if (sheet.isNull()) sheet = readSheet(path);
    return sheet;
}

[[noreturn]] void giveUp(const QString &what)
{
    QString scene = QStringList(QStringList{Player::screenName()} + Player::popUpNames()).join(" < ");
    if (const QQuickItem *message = Player::find("message")) scene += ": " + message->property("text").toString();
    throw std::runtime_error((what + "; the stage shows " + scene).toStdString());
}

/// The part of the event loop that the game relies on between two events.
void deleteWhatHasClosed()
{
    // Carries out the pending deleteLater() calls and no other kind of posted event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Journey::Journey(quint32 seed) : random(seed)
{
    nextHandler = qInstallMessageHandler(failOnQmlWarning);
    AssetManager::setSheetReader(readSheetOnce);

    settings.restfulIP = FakeSchool::API_URL;
    settings.signingKey = FakeSchool::SIGNING_KEY;
    settings.storageDir = device.defaultStorageDir().absolutePath();
    school.addPupil(amy);
    school.addPupil(ben);
    school.addBook(TestBook());
}

Journey::~Journey()
{
    // The game goes while the message handler is still in place, so a QML warning during its
    // shutdown fails the test too.
    killGame();
    AssetManager::setSheetReader(nullptr);
    qInstallMessageHandler(nextHandler);
}

void Journey::addSampleBooks()
{
    for (const int id : {1, 2}) {
        const QString stem = QString(LEXORIN_BIN_DIR "/school/Book%1").arg(id);
        school.addBook({id, readFile(stem + "-tables.zip"), readFile(stem + "-media.zip")});
    }
}

void Journey::startGame()
{
    game.emplace(settings, stageSize);
    waitFor("Login");
    // Lets the window become exposed and active.
    QCoreApplication::processEvents();
}

void Journey::restartGame()
{
    killGame();
    startGame();
}

void Journey::sendToBackground()
{
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
}

void Journey::bringToForeground()
{
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

void Journey::wait(Millis duration)
{
    clock.advance(duration);
    deleteWhatHasClosed();
}

void Journey::waitUntil(const std::function<bool()> &reached, const QString &what, Millis limit)
{
    if (!clock.advanceUntil(reached, limit)) giveUp("waited in vain for " + what);
    deleteWhatHasClosed();
}

void Journey::waitFor(const QString &view)
{
    waitUntil([&] { return screen() == view || popUps().contains(view); }, view);
}

void Journey::waitUntilIdle()
{
    // The limit is time on the manual clock, and longer than the usual 120s because downloads may
    // run on a slow link.
    waitUntil([] { return !ProcessBox::instance().isUp() && !ProgressBox::instance().isUp(); }, "the work to end",
              10min);
}

QQuickItem &Journey::item(const QString &name)
{
    QQuickItem *found = Player::find(name);
    if (!found) giveUp(name + " is not to be seen");
    return *found;
}

QString Journey::marks(const QString &kind)
{
    QString looks;
    // The number of marks found so far is the next index, so the search goes day:0, day:1 and on
    // until one is not seen. Two ticked, one missed and one open give "xx-.".
    while (const QQuickItem *view = Player::find(kind + ':' + QString::number(looks.size()))) {
        const Mark::Look look = view->property("mark").value<Mark *>()->look();
        looks += look == Mark::Look::Ticked ? 'x' : look == Mark::Look::Missed ? '-' : '.';
    }
    return looks;
}

void Journey::tap(const QString &name)
{
    Player::tapAt(Player::placeOf(item(name)).center());
    // A pupil's next tap comes long after the pictures that this one asked for were decoded again.
    while (AssetManager::isRestoring() && clock.doBackgroundWork()) {
    }
    deleteWhatHasClosed();
}

void Journey::type(const QString &input, const QString &keys)
{
    tap(input);
    Player::pressKey(Qt::Key_A, Qt::ControlModifier);
    Player::pressKey(Qt::Key_Backspace);
    Player::typeKeys(keys);
}

void Journey::screenshot(const QString &name)
{
    const QDir folder(QString(LEXORIN_BIN_DIR "/../screenshots/%1x%2").arg(stageSize.width()).arg(stageSize.height()));
    folder.mkpath(".");
    constexpr int QUICK_COMPRESSION = 80;
    EXPECT_TRUE(Player::look().save(folder.filePath(name + ".png"), nullptr, QUICK_COMPRESSION));
}

void Journey::tapLogIn(const Pupil &pupil)
{
    if (!game) startGame();
    // A field that already holds the right text is left as it is.
    if (text("account") != pupil.account) type("account", pupil.account);
    if (text("password") != pupil.password) type("password", pupil.password);
    tap("BTN-LOGIN");
}

void Journey::reachBookMenu(const Pupil &pupil)
{
    tapLogIn(pupil);
    waitUntilIdle();
    if (sees("BTN-NO")) tap("BTN-YES");
    waitFor("BookMenu");
}

void Journey::logIn(const Pupil &pupil)
{
    reachBookMenu(pupil);
    closeStatusPopUps();
}

void Journey::closeStatusPopUps()
{
    for (const char *box : {"DailyCheckStatusBox", "WeeklyCheckStatusBox"}) {
        // Both boxes have the same close button, so it is tapped only while the box in question is
        // the last of the pop-ups.
        if (popUps().endsWith(box)) tap("BTN-WEEKLY-CLOSE");
    }
}

void Journey::logOut()
{
    tap("BTN-LOGOUT");
    tap("BTN-YES");
    waitFor("Login");
}

void Journey::openLevel(int level)
{
    if (screen() == "BookMenu") tap("BTN-BOOK1");
    waitFor("LevelMenu");
    // Levels count from 1 and buttons from 0, so level 3 is level:2.
    const QString button = QString("level:%1").arg(level - 1);
    for (const char *turn : {"BTN-LEVELPRE", "BTN-LEVELNEXT"}) {
        // Turns back first, then forward, until the button is seen or there is no further page.
        // The level bounds the turns, at most 3 each way for level 3. If the button never shows,
        // the tap below gives up.
        for (int page = 0; page < level && !sees(button) && sees(turn); ++page)
            tap(turn);
    }
    tap(button);
    waitFor("Evaluation");
}

void Journey::openRetryQuiz()
{
    tap("BTN-BREAK");
    waitFor("BreakThrough");
    tap("BTN-YES");
    waitFor("Evaluation");
}

bool Journey::waitForQuestion()
{
    const auto isOver = [] { return popUps().contains("ResultViewer"); };
    // An option can be seen before it takes a tap, so it must be enabled as well. The result pane
    // also ends the wait, or the end of a quiz would look like a question that never came.
    waitUntil([&] { return isOver() || (sees("option:0") && item("option:0").isEnabled()); }, "a question");
    return !isOver();
}

void Journey::answer(bool right)
{
    if (!waitForQuestion()) giveUp("the quiz has no question left");
    // The sounds started since the last takeStarted() go into finding the right slot. A negative
    // slot means that no question matches.
    const int rightSlot = rightSlotOfShownQuestion(speaker.started());
    if (rightSlot < 0) giveUp("the book has no such question");
    // A wrong answer is the slot after the right one, wrapping round among four: if slot 3 is
    // right, option:0 is tapped.
    tap(QString("option:%1").arg(right ? rightSlot : (rightSlot + 1) % 4));
}

void Journey::finishQuiz(Answers answers)
{
    // The right answers come first: a count of 2 in a quiz of 5 gives two right, then three wrong.
    // AllRight is the largest int, so no quiz reaches it.
    for (int answered = 0; waitForQuestion(); ++answered)
        answer(answered < answers.rightCount);
}

void Journey::closeResult()
{
    waitUntilIdle();
    // The notice is dealt with first, then the status boxes, and the result pane that they came up
    // over is closed last.
    if (popUps().endsWith("DialogBox")) tap("BTN-YES");
    closeStatusPopUps();
    tap("BTN-EVALUATION-CLOSE");
}

void Journey::playLevel(int level, Answers answers)
{
    openLevel(level);
    finishQuiz(answers);
    closeResult();
    waitFor("LevelMenu");
}
