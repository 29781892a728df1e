/*
 * Plays the game from outside: it finds items by name, sends taps and keys to their places, and
 * turns the event loop by hand until a condition holds. Waits of the game are skipped by moving
 * its clock to the next due call, but only while no worker job or transfer is under way.
 * `_sinceStep` restarts at each tap in `open` and at each try to skip, and `await` and
 * `drawFrames` read it as the cost of what followed.
 */
#include "bench/Playthrough.h"
#include "platform/display/asset/AssetManager.h"

#include "bench/Testbed.h"
#include "support/Player.h"

#include <QCoreApplication>

namespace {

// Real time, counted anew for each wait.
constexpr double PATIENCE_MS = 20'000;
/// While waits are skipped, this much of the game's time passes between two turns of the event loop.
constexpr Millis STRIDE = 1s;

void repeatUntil(const Playthrough::Condition &reached, const std::function<void()> &step)
{
    // The condition is looked at before the first step, so a wait for something already reached
    // turns no event loop and leaves `_sinceStep` alone. The time limit is checked only between
    // steps.
    for (const Stopwatch watch; !reached(); step()) {
        if (watch.ms() > PATIENCE_MS)
            throw BenchError("stuck at " + Player::screenName() + ' ' + Player::popUpNames().join(' '));
    }
}

void turnEventLoop(QEventLoop::ProcessEventsFlags flags = {})
{
    QCoreApplication::processEvents(flags);
    // Objects given to `deleteLater` are not freed by `processEvents` when no outer event loop
    // runs, and would pile up over a long game.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Qt would wait a few milliseconds first. Nothing is drawn unless something has changed.
void drawNow()
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Stage::instance().window(), &request);
}

QPoint placeOf(const QString &name)
{
    const QQuickItem *item = Player::find(name);
    if (!item) throw BenchError(name + " is not to be seen on " + Player::screenName());
    return Player::placeOf(*item).center();
}

void fillIn(const QString &input, const QString &keys)
{
    // The tap gives the field the focus, and Ctrl+A selects what it holds, so that the keys
    // replace old text instead of adding to it.
    Playthrough::tap(input);
    Player::pressKey(Qt::Key_A, Qt::ControlModifier);
    Player::typeKeys(keys);
}

} // namespace

Playthrough::Playthrough(const Settings &settings) : _game(settings, settings.windowSize.value())
{
    QObject::connect(&Stage::instance().window(), &QQuickWindow::frameSwapped, [this] { ++_framesDrawn; });
    await("Login");
    fillIn("account", Testbed::PUPIL.account);
    fillIn("password", Testbed::PUPIL.password);
}

bool Playthrough::shows(const QString &view)
{
    return Player::screenName() == view || Player::popUpNames().contains(view);
}

void Playthrough::tap(const QString &name)
{
    Player::tapAt(placeOf(name));
}

void Playthrough::waitInRealTime(const Condition &reached)
{
    QTimer alarm; // So that a game at rest does not keep us from looking.
    alarm.start(50ms);
    repeatUntil(reached, [] { turnEventLoop(QEventLoop::WaitForMoreEvents); });
}

void Playthrough::waitUntil(const Condition &reached)
{
    repeatUntil(reached, [&] {
        const Millis strideEnd = _clock.elapsed() + STRIDE;
        // Stops once the stride is used up, so that Qt's own events get their turn. With calls due
        // at 400, 800 and 1200 ms, all three are made before the loop is turned, as only the last
        // passes the 1000 ms.
        while (skipWait() && !reached() && _clock.elapsed() < strideEnd) {
        }
        // With real work under way there is nothing to skip, so this sleeps until an event comes
        // instead of spinning.
        turnEventLoop(isWaitingForWork() ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    });
}

bool Playthrough::skipWait()
{
    // Restarted even if nothing can be skipped, so that the time spent waiting before this turn is
    // left out of the measurement.
    _sinceStep = {};
    return !isWaitingForWork() && _clock.skipToNextCall();
}

void Playthrough::waitFor(const QString &view)
{
    waitUntil([&] { return shows(view); });
}

void Playthrough::waitUntilIdle()
{
    waitUntil([] { return !ProcessBox::instance().isUp() && !ProgressBox::instance().isUp(); });
}

void Playthrough::settle()
{
    waitInRealTime([this] { return !_clock.isWorking(); });
    drawNow();
}

double Playthrough::open(const QString &view, const QString &button)
{
    // Work left over from the previous screen must not count towards this one. The button is also
    // looked up before the watch starts.
    settle();
    const QPoint place = placeOf(button);
    _sinceStep = {};
    Player::tapAt(place);
    // A screen whose pictures are being decoded again comes a moment later.
    if (!shows(view) && !AssetManager::isRestoring()) throw BenchError(button + " did not lead to " + view);
    return await(view);
}

double Playthrough::await(const QString &view)
{
    // If the tap in `open` has already brought the view, this returns without a step and the watch
    // still runs from the tap.
    waitFor(view);
    drawNow();
    return _sinceStep.ms();
}

QList<double> Playthrough::drawFrames(Millis duration)
{
    QList<double> times;
    const Millis end = _clock.elapsed() + duration;
    while (_clock.elapsed() < end) {
        const int drawnBefore = _framesDrawn;
        skipWait();
        turnEventLoop();
        // A turn in which the game drew by itself is not drawn twice. Each round gives at most one
        // time, which covers the calls made, the events and the drawing.
        if (_framesDrawn == drawnBefore) drawNow();
        if (_framesDrawn > drawnBefore) times << _sinceStep.ms();
    }
    return times;
}

void Playthrough::logIn()
{
    tap("BTN-LOGIN");
    waitUntilIdle();
    if (shows("DialogBox")) tap("BTN-YES");
    waitFor("BookMenu");
    closeStatusPopUps();
}

void Playthrough::closeStatusPopUps()
{
    // Either box closes with the same button, and the loop deals with one that follows the other.
    while (shows("DailyCheckStatusBox") || shows("WeeklyCheckStatusBox")) {
        settle();
        tap("BTN-WEEKLY-CLOSE");
    }
}

void Playthrough::tapLevel(int index)
{
    const QString button = QString("level:%1").arg(index);
    // Pages back first, then forward, and stops as soon as the level's button is found or there is
    // no button to turn with. If the level never turns up, the last `tap` throws.
    for (const char *turn : {"BTN-LEVELPRE", "BTN-LEVELNEXT"}) {
        for (int page = 0; page < Testbed::LEVELS && !Player::find(button) && Player::find(turn); ++page)
            tap(turn);
    }
    tap(button);
}

bool Playthrough::waitForQuestion()
{
    const QPointer<QQuickItem> screen = Stage::instance().layer(Stage::Layer::Screens).childItems().value(0);
    const auto *question = screen->property("screen").value<QObject *>()->property("question").value<QObject *>();
    waitUntil([&] { return question->property("open").toBool() || shows("ResultViewer"); });
    // The result pane decides, even if the question still reads as open.
    return !shows("ResultViewer");
}

double Playthrough::closeResult()
{
    waitUntilIdle();
    closeStatusPopUps();
    return open("LevelMenu", "BTN-EVALUATION-CLOSE");
}

void installBooks(const Settings &settings, Samples &)
{
    Playthrough game(settings);
    SOManager &store = SOManager::instance();
    store.setting().musicVol = store.setting().soundVol = store.setting().voiceVol = 0;
    SoundResManager::instance().updateVol();
    game.logIn();

    LearnData &progress = store.editSelectedLearnData();
    for (const VocabularyWord &word : store.selectedBook().words)
        progress.starwords << word.text("VocabularyNo");
    // Both lists are filled before the single `update` that stores them.
    progress.wrongwords = progress.starwords;
    store.update();
}
