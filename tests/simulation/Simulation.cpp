/*
 * Lives through one seeded run: a thousand turns of passing time, taps, kills and trips to the
 * background, then an end without faults in which each pupil logs in and the school's records are
 * checked. While time passes, the screen is observed between events, and finished quizzes go from
 * there into the ledger, which progress on the device is held against. One set of dice feeds every
 * part, so an added or dropped roll changes all that follows it for a given seed.
 */
#include "simulation/Simulation.h"

#include "simulation/RandomPupil.h"

#include <QJsonDocument>

namespace {

constexpr int TURNS = 1000;
constexpr int EVENTS_OF_START_UP = 20;
/// Long enough for the usage clock to ask whether the day has turned.
constexpr Millis LONG_ABSENCE = 200s;
/// The watchdog needs a look now and then.
constexpr Millis LONGEST_STRETCH = 5s;
/// The longest that a pupil may take from one tap to the next.
constexpr std::array<Millis, 6> PAUSES{100ms, 2s, 2s, 2s, 2s, LONGEST_STRETCH};

const Pupil cat{"cat003", "cherry789", "王小貓", "Cat"};

// "85%" gives 85; text that is no number gives 0.
int figureOf(const QString &text)
{
    return QString(text).remove('%').toInt();
}

} // namespace

// The mishaps already roll dice, write to the diary and fill the school while they are built, and
// keep references to the disk and the pupils. Those members must therefore be declared before
// them.
Simulation::Simulation(quint32 seed)
    : Journey(seed), _dice(seed), _pupils{amy, ben, cat}, _disk(settings.storageDir),
      _badNetwork(_dice, _diary, std::bind_front(&Simulation::answerAsSchool, this), _disk.aroundStorage()),
      _mishaps(_dice, _diary, {clock, _disk, network, school, _pupils})
{
    // Must be done before launch(), which builds the game from these settings.
    settings.storageDir = _disk.storageDir();
    // A phone unzips in the background.
    if (_dice.chance(0.5)) device.nativeCode = [](auto, auto) { return "phone"; };
    network.setResponder(std::bind_front(&Simulation::answerAsSchool, this));
    network.setFaultHook(std::bind_front(&BadNetwork::faultFor, &_badNetwork));
}

void Simulation::TestBody()
{
    launch();
    for (int turn = 0; turn < TURNS; ++turn)
        takeTurn();
    settle();
}

void Simulation::takeTurn()
{
    if (_dice.chance(0.004)) {
        _diary.note("pupil walks away");
        // Measured on the clock, because passTime may return before its limit.
        for (const Millis end = clock.elapsed() + LONG_ABSENCE; clock.elapsed() < end;)
            passTime(LONGEST_STRETCH);
    }
    const bool isDelicateMoment = passTime(_dice.upTo(_dice.oneOf(PAUSES)));
    // Kills and switches cluster where they hurt most: with a result pane just up, a kill has a
    // chance of 0.002 * 12 = 2.4% instead of 0.2%.
    const double danger = !isDelicateMoment ? 1 : _scene.contains("ResultViewer") ? 12 : 4;

    // When the game has closed itself, that counts as a kill. Setting the count back to 0 gives
    // one restart for it.
    if (std::exchange(device.exits, 0) > 0 || _dice.chance(_inBackground ? 0.03 : 0.002 * danger))
        killAndRestart();
    else if (_dice.chance(_inBackground ? 0.15 : 0.005 * danger))
        setInBackground(!_inBackground);
    else if (!_inBackground)
        actAsPupil();
    // A tap may have opened a result pane, which the ledger should know of before checkPromises
    // runs.
    observe();

    if (_dice.chance(0.01)) _badNetwork.changeWeather();
    checkPromises();
    _mishaps.takeTurn(_inBackground);
}

void Simulation::actAsPupil()
{
    if (_scene == QStringList{"Login"} && _dice.chance(0.8)) return tryToLogIn();

    // A pop-up that offers no "no" is a notice and not a question, so landing on the log-in screen
    // after it was not the pupil's choice.
    const bool noticeInGame = screen() != "Login" && _scene.last() == "DialogBox" && !sees("BTN-NO");
    RandomPupil::tapSomething(_dice, _diary, [this] { passTime(_dice.upTo(LONGEST_STRETCH)); });
    if (noticeInGame && screen() == "Login") _diary.note("forced logout");
}

void Simulation::tryToLogIn()
{
    // A copy, so that a wrong password does not end up in the shared list.
    Pupil pupil = _dice.oneOf(_pupils);
    if (_dice.chance(0.05)) pupil.password = _dice.oneOf(_pupils).password;
    _diary.note("log-in", pupil.account);
    tapLogIn(pupil);
}

// The order matters: faults end first, then the clock goes to the latest day seen, as weekly
// results of earlier weeks are dropped. Only when no write is outstanding does the restart show
// what the disk really holds.
void Simulation::settle()
{
    _diary.note("faults stop");
    network.heal();
    _mishaps.end();
    setInBackground(false);
    _ledger.noteDate(clock.now().date());
    clock.setNow({_ledger.latestDay(), QTime(12, 0)});
    while (_disk.mayLackWrites())
        passTime(LONGEST_STRETCH);
    killAndRestart();

    for (const Pupil &pupil : std::as_const(_pupils)) {
        logIn(pupil);
        checkPromises();
        const PupilRecord record = school.record(pupil.account);
        _ledger.checkSettled(pupil.account, record);
        if (!store().currentWaitUpload().usageTime.empty()) violation(pupil.account + "'s time of use was not sent");
        for (const int book : store().currentAccount().openedBookIDList)
            if (store().book(book).jsoncrc32 != _mishaps.tableTag(book) || store().book(book).questions.isEmpty())
                violation(QString("book %1 is not the school's").arg(book));
        for (const PupilWeek &week : record.weeks)
            if (week.rewarded) _diary.note("weekly reward earned", pupil.account);
        logOut();
    }
    // Waits until the last pupil is done, since a later log-in could still put work into an
    // earlier pupil's account.
    for (const Pupil &pupil : std::as_const(_pupils))
        _ledger.checkOwnership(pupil.account, school.record(pupil.account));
    inspectDisk();
}

// Nearly all events are frames, so stopping at a random time would seldom hit the few that matter.
bool Simulation::passTime(Millis limit)
{
    const Millis start = clock.elapsed();
    const qsizetype linesBefore = _diary.lines().size();
    // Half the time there is no early stop. Otherwise the countdown starts with the first new
    // diary line: with 2 left, the third check from there on stops.
    int eventsLeft = _dice.chance(0.5) ? _dice.between(0, 6) : std::numeric_limits<int>::max();
    const bool stoppedEarly = clock.advanceUntil(
        [&] {
            observe();
            return _diary.lines().size() > linesBefore && eventsLeft-- <= 0;
        },
        limit);
    // Qt holds back objects given to deleteLater until control returns to an event loop, so they
    // are deleted here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The log is cleared after each stretch, so old requests cannot pass for new work.
    if (!network.requests().isEmpty()) _watchdog.noteWork();
    network.clearLog();
    if (!_inBackground) _watchdog.look(clock.elapsed() - start);
    return stoppedEarly;
}

void Simulation::observe()
{
    const QStringList before = std::exchange(_scene, QStringList{screen()} + popUps());
    for (const QString &view : std::as_const(_scene))
        if (!before.contains(view)) _diary.note("view " + view);
    if (before.contains("Evaluation") && !_scene.contains("Evaluation")) _play.reset();
    // A pane that was there at the last look is skipped, so each result is entered once.
    if (_scene.first() == "Evaluation" && !before.contains("ResultViewer")) observeQuiz();
}

void Simulation::observeQuiz()
{
    if (!_play) {
        // No question has come yet, so the play has not begun.
        if (text("indicator") == "00/00") return;
        _play = {_atDevice, store().currentAccount().selectedBookID, store().selectedLearnData().openLevel.value_or(0),
                 clock.now()};
    }
    if (!_scene.contains("ResultViewer")) return;
    _play->rate = figureOf(text("rate"));
    _play->score = figureOf(text("score"));
    _diary.note(_play->level == 0 ? "play of retry quiz" : "play of level", _play->description());
    _ledger.enter(*_play);
}

void Simulation::checkPromises()
{
    // Turns a failed expectation, which would let the test run on, into a violation that ends it.
    if (HasFailure()) violation("see the failure above");
    _ledger.noteDate(clock.now().date());
    _ledger.checkProgress(store().preference().accounts, _disk.mayLackWrites());
    if (!_misdirected.isEmpty()) violation(_misdirected);
}

Reply Simulation::answerAsSchool(const SentRequest &request)
{
    _diary.note("request " + request.command);
    const Reply reply = school.reply(request);
    if (request.command == "Login" || request.command == "Auth") {
        const QString account = request.form["account"];
        if (request.command == "Login") _atDevice = account;
        // Old tokens keep their owner here, so one left over from an earlier pupil is recognised.
        // A reply without a token, or that is not JSON, adds nothing.
        if (const QJsonValue token = QJsonDocument::fromJson(reply.body)["token"]; token.isString())
            _tokenOwners["Bearer " + token.toString().toLatin1()] = account;
    } else if (const QString owner = _tokenOwners.value(request.headerValues("Authorization").value(0), _atDevice);
               owner != _atDevice) {
        _misdirected = QString("%1's %2 went to %3's account").arg(_atDevice, request.command, owner);
    }
    return reply;
}

void Simulation::killAndRestart()
{
    checkPromises();
    _diary.note("kill", _scene.join(" < "));
    // Read before the kill, as this moment decides what the restarted game may lack.
    const bool mayLackWrites = _disk.mayLackWrites();
    kill();
    launch();
    for (int excused = _ledger.checkRestart(store().preference().accounts, mayLackWrites); excused > 0; --excused)
        _diary.note("play excused by a full disk");
}

void Simulation::kill()
{
    _disk.keepAsItIs([this] { killGame(); });
    // A worker that was under way must not write into the next run.
    wait(0ms);
    // Looks at the files between two runs, with no game writing to them.
    inspectDisk();
    _inBackground = false;
    _watchdog = {};
}

// Start-up may itself be killed, after at most 1 s, and is then begun again. The ledger is not
// asked in between; killAndRestart does so once, after the attempt that reaches the log-in screen.
void Simulation::launch()
{
    game.emplace(settings, stageSize);
    int eventsLeft = _dice.between(0, EVENTS_OF_START_UP);
    clock.advanceUntil([&] { return eventsLeft-- <= 0; }, 1s);
    if (_dice.chance(0.1)) {
        _diary.note("kill during start-up", screen());
        kill();
        return launch();
    }
    if (_dice.chance(0.1)) {
        setInBackground(true);
        wait(_dice.upTo(LONGEST_STRETCH));
        setInBackground(false);
    }
    waitFor("Login");
    // Lets the window become exposed and active.
    QCoreApplication::processEvents();
}

void Simulation::setInBackground(bool inBackground)
{
    // Asking for the present state does nothing, so settle() need not know where the game is.
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    _diary.note(inBackground ? "background" : "foreground");
    inBackground ? sendToBackground() : bringToForeground();
}

void Simulation::inspectDisk() const
{
    // These are the first passwords, not those in _pupils, which may have grown.
    _disk.inspect({amy.password, ben.password, cat.password});
}
