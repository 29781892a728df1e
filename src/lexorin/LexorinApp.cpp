/*
 * Drives the whole course from splash to log-in, menus, quiz and back. `show` swaps the screens
 * and connects the new one's actions to one handler, which picks the music, stores the open level
 * and calls `show` again. A log-in passes through the book import before the book menu opens, and
 * a quiz through the loading of its questions and a short delay. `start` must come before any of
 * this, because the handlers use the pop-ups it creates. Background changes and logouts can arrive
 * at any point, so flags and checks of the current screen's type tell the steps what still
 * applies.
 */
#include "lexorin/LexorinApp.h"

#include "lexorin/ini/RemoteMerge.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/ini/UsageTimeClock.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/page/BookMenu.h"
#include "lexorin/page/BreakThrough.h"
#include "lexorin/page/DictionaryMenu.h"
#include "lexorin/page/Evaluation.h"
#include "lexorin/page/LevelMenu.h"
#include "lexorin/page/Library.h"
#include "lexorin/page/Login.h"
#include "lexorin/page/Schedule.h"
#include "lexorin/page/WeeklyTable.h"
#include "lexorin/page/WrongWordMenu.h"
#include "lexorin/resource/AssetHolder.h"
#include "lexorin/resource/QuestionResManager.h"
#include "lexorin/resource/SoundResManager.h"
#include "lexorin/webservice/GameDataUpload.h"
#include "lexorin/webservice/WeeklyTableUpdate.h"

using enum ScreenAction::Active;
using enum SoundCommand;
using namespace SoundTag;

namespace {

/// The log-in screen is drawn before the pop-ups warm up.
constexpr Millis WARM_UP_DELAY = 100ms;
// With the delay above, the setting pop-up warms up about 100 ms after the start, the daily one at
// 150 ms and the weekly one at 200 ms.
constexpr Millis WARM_UP_STEP = 50ms;
/// How long the go panel stays before the quiz begins.
constexpr Millis GO_TIME = 1100ms;
// The level number that stands for the retry quiz. Levels picked in the level menu are stored from
// 1 up, so the two cannot clash.
constexpr int RETRY_QUIZ = 0;

void click()
{
    SoundResManager::instance().click();
}

void music(const QString &tag, SoundCommand command)
{
    SoundResManager::instance().controlLoopSound(tag, command);
}

void storeOpenLevel(int level)
{
    SOManager &store = SOManager::instance();
    store.editSelectedLearnData().openLevel = level;
    store.update();
}

} // namespace

// The services reach back into the root through functions that capture it. Both logout functions
// take the forced way, and the weekly recheck first asks whether a pop-up would disturb the
// current screen.
LexorinApp::LexorinApp(AssetHolder &main) : _main(main), _splash(std::in_place)
{
    WeeklyTableUpdate &weekly = WeeklyTableUpdate::instance();
    connect(&weekly, &WeeklyTableUpdate::weekTableUpdated, this, &LexorinApp::refreshWeeklyTable);
    weekly.setCallLogoutFunc([this] { callLogoutFromRESTFul(); });
    GameDataUpload::instance().setCallLogoutFunc([this] { callLogoutFromRESTFul(); });
    UsageTimeClock::instance().setWeeklyRecheck(
        {[this] { return isCanBeShowWeeklyPop(); },
         [&weekly] { weekly.run(WeeklyTableUpdate::JobType::FullUpdate, Notice::checkInBroken()); }});
}

LexorinApp::~LexorinApp()
{
    // Screens use the pop-ups, which go before the root's children would.
    if (_screen) _screen->destroy();
    qDeleteAll(findChildren<Screen *>(Qt::FindDirectChildrenOnly));
}

void LexorinApp::setLoadingProgress(double prec)
{
    // After `start` the splash is gone, and late progress is dropped.
    if (_splash) _splash->setProgress(prec);
}

void LexorinApp::start()
{
    if (_popUps) return;
    _popUps.emplace(_main.gafObject());
    // One at a time, so that no frame of the log-in screen waits for all three.
    _warmUpDelay.start(WARM_UP_DELAY, [this] {
        _popUps->setting.init();
        _warmUpDelay.start(WARM_UP_STEP, [this] {
            _popUps->daily.init();
            _warmUpDelay.start(WARM_UP_STEP, [this] { _popUps->weekly.init(); });
        });
    });
    // The pop-ups must exist by now, since a log-in shows its import progress in one of them. The
    // splash goes last, once the log-in screen has been opened.
    controlLogin();
    music(LOGIN_MUSIC, PLAY);
    _splash.reset();
}

void LexorinApp::setInBackground(bool inBackground)
{
    // Kept for steps that finish while the game is in the background: `callIntroBookMenu` and
    // `controlEvaluation` look at it and pause what they have just started.
    _inBackground = inBackground;
    if (auto *list = qobject_cast<VocabularyMenu *>(_screen)) list->setInBackground(inBackground);
    if (!inBackground) return UsageTimeClock::instance().run(false);
    pauseEvaluation();
    UsageTimeClock::instance().pause(false);
}

// The next screen opens before the last one closes, and may by then be playing clips that both use. The last one
// stays in sight, without taking touches, until the next one can be drawn whole.
template <class NextScreen>
void LexorinApp::show(Handler handler)
{
    // Noted before the next screen is constructed, so that its own sheets are not counted. The key
    // is the class name, which `triggerEvaluationActionHandler` spells out as text; renaming a
    // menu class means changing it there too.
    if (_screen) _shownSheets[_screen->metaObject()->className()] = AssetManager::sheetsInUse();
    Screen *last = std::exchange(_screen, new NextScreen(_main));
    _screen->setParent(this);
    connect(_screen, &Screen::data, this, handler);
    _screen->open([this, last = QPointer<Screen>(last)] {
        // The new screen is drawn and holds its own pictures, so those kept for it can go.
        _returnSheets = {};
        _main.menuShown();
        if (!last) return;
        last->destroy();
        // Not deleted at once: the action that led here may have come from this very screen, whose
        // code is then still running.
        last->deleteLater();
    });
    if (last && !_screen->isShown()) last->retire();
}

void LexorinApp::controlLogin()
{
    show<Login>(&LexorinApp::triggerLoginActionHandler);
}

void LexorinApp::controlBookMenu()
{
    storeOpenLevel(0);
    show<BookMenu>(&LexorinApp::triggerBookMenuActionHandler);
}

void LexorinApp::controlLevelMenu()
{
    show<LevelMenu>(&LexorinApp::triggerLevelMenuActionHandler);
}

void LexorinApp::controlLibrary()
{
    show<Library>(&LexorinApp::triggerLibraryActionHandler);
}

void LexorinApp::triggerLoginActionHandler(const ScreenAction &action)
{
    checkUserData(action.account, action.password, action.remoteData);
}

// A logout skips the click and restarts the log-in music, which `logOut` itself leaves alone so
// that the forced logout stays silent.
void LexorinApp::triggerBookMenuActionHandler(const ScreenAction &action)
{
    if (action.active == ACTIVE_LOGOUT) {
        logOut();
        return music(LOGIN_MUSIC, PLAY);
    }
    click();
    switch (action.active) {
    case ACTIVE_OPEN: return controlLevelMenu();
    case ACTIVE_SCHEDULE: return show<Schedule>(&LexorinApp::triggerBoardActionHandler);
    case ACTIVE_LIBRARY: return controlLibrary();
    case ACTIVE_WEEKLY: return show<WeeklyTable>(&LexorinApp::triggerBoardActionHandler);
    case ACTIVE_BREAKTHROUGH:
        music(MENU_MUSIC, PAUSE);
        music(RETRY_MUSIC, PLAY);
        return show<BreakThrough>(&LexorinApp::triggerBreakThroughActionHandler);
    default: return;
    }
}

void LexorinApp::triggerLevelMenuActionHandler(const ScreenAction &action)
{
    click();
    if (action.active == ACTIVE_BACK) return controlBookMenu();
    music(MENU_MUSIC, PAUSE);
    // The menu counts from 0 and the store from 1, so the first entry, 0, loads level 1.
    loadQuestionAssets(action.level + 1);
}

void LexorinApp::triggerBreakThroughActionHandler(const ScreenAction &action)
{
    click();
    // The retry music ends on either answer. The menu music, paused when this screen opened,
    // resumes only when the pupil goes back to the book menu.
    music(RETRY_MUSIC, PAUSE);
    if (action.active == ACTIVE_YES) return loadQuestionAssets(RETRY_QUIZ);
    music(MENU_MUSIC, RESUME_BY_PROPS);
    controlBookMenu();
}

void LexorinApp::triggerBoardActionHandler(const ScreenAction &)
{
    click();
    controlBookMenu();
}

void LexorinApp::triggerLibraryActionHandler(const ScreenAction &action)
{
    click();
    if (action.active == ACTIVE_BACK) return controlBookMenu();
    SoundResManager::instance().controlVol(MENU_MUSIC);
    switch (action.active) {
    case ACTIVE_VOCABULARY: return show<VocabularyMenu>(&LexorinApp::triggerVocabularyMenuActionHandler);
    case ACTIVE_DICTIONARY: return show<DictionaryMenu>(&LexorinApp::triggerVocabularyMenuActionHandler);
    case ACTIVE_WRONGWORD: return show<WrongWordMenu>(&LexorinApp::triggerVocabularyMenuActionHandler);
    default: return;
    }
}

void LexorinApp::triggerVocabularyMenuActionHandler(const ScreenAction &)
{
    click();
    SoundResManager::instance().controlVol(MENU_MUSIC);
    controlLibrary();
}

// Called twice for a finished quiz that uploads: `REPORT_BACK` starts the upload while the quiz
// stays on screen, and the later action leaves it. Level 0 returns to the book menu, any other
// level to the level menu.
void LexorinApp::triggerEvaluationActionHandler(const ScreenAction &action)
{
    if (action.active == REPORT_BACK) {
        // The result pane is open: the screen that the quiz returns to gets its pictures back meanwhile.
        _returnSheets = AssetManager::keep(_shownSheets[_quizLevel == RETRY_QUIZ ? "BookMenu" : "LevelMenu"]);
        _popUps->process.show(LangSet::instance().Weekly_Data_Update());
        return GameDataUpload::instance().upload(action.callBack);
    }
    music(QUIZ_MUSIC, STOP);
    music(RESULT_MUSIC, STOP);
    music(MENU_MUSIC, RESUME_BY_PROPS);
    action.level == RETRY_QUIZ ? controlBookMenu() : controlLevelMenu();
}

// The remote data is merged and stored before the import starts, because the importer compares
// version tags with the store. With nothing to import, `callIntroBookMenu` runs before this method
// returns and no progress is shown.
void LexorinApp::checkUserData(const QString &account, const QString &pw, const RemoteData &remoteData)
{
    SOManager &store = SOManager::instance();
    mergeRemoteData(store.root(), account, remoteData);
    store.preference().account = account;
    store.preference().password = pw;
    store.update();
    UsageTimeClock::instance().setup(account, saveUsageTime);

    _importer.start(
        remoteData.reloadJSON, remoteData.openedBookIDList,
        [this](double ratio) { _popUps->progress.show(LangSet::instance().Progress_Data_Setting(), ratio); },
        [this] { callIntroBookMenu(); });
}

void LexorinApp::callIntroBookMenu()
{
    _popUps->progress.hide();
    music(LOGIN_MUSIC, STOP);
    music(MENU_MUSIC, PLAY);
    UsageTimeClock::instance().run();
    // The game may have gone to the background during the import, before the clock ran, so the
    // clock is paused again here.
    if (_inBackground) UsageTimeClock::instance().pause(false);
    controlBookMenu();
    WeeklyTableUpdate::showDueStatus();
}

// `_isStartingLevel` stays set through the loading and the go panel, while a menu is still the
// current screen, and so keeps the weekly pop-up away. `controlEvaluation` or `logOut` clears it.
void LexorinApp::loadQuestionAssets(int level)
{
    storeOpenLevel(level);
    _quizLevel = level;
    _isStartingLevel = true;
    _popUps->progress.show2(0);
    QuestionResManager::instance().load(
        [this] {
            _popUps->progress.show3();
            _quizDelay.start(GO_TIME, [this] { controlEvaluation(); });
        },
        [this](double ratio) { _popUps->progress.show2(ratio); });
}

void LexorinApp::controlEvaluation()
{
    _isStartingLevel = false;
    _popUps->progress.hide();
    show<Evaluation>(&LexorinApp::triggerEvaluationActionHandler);
    // A quiz that opens in the background missed the pause in `setInBackground`.
    if (_inBackground) pauseEvaluation();
}

void LexorinApp::pauseEvaluation()
{
    // The cast gives null for any other screen and for none, so callers need not check what is
    // showing.
    if (auto *quiz = qobject_cast<Evaluation *>(_screen)) quiz->pause();
}

// Nothing that runs or shows for this pupil may last until the next one comes.
void LexorinApp::logOut()
{
    UsageTimeClock::instance().pause();
    GameDataUpload::instance().logOut();
    WeeklyTableUpdate::instance().logOut();
    _popUps->hideAll();
    // A forced logout can arrive while the log-in screen is already up, which is then left as it
    // is.
    if (!qobject_cast<Login *>(_screen)) controlLogin();

    _isStartingLevel = false;
    // Otherwise a go panel under way would still open its quiz, over the log-in screen.
    _quizDelay.stop();
    _returnSheets = {};
    QuestionResManager::instance().clear();
    for (const auto tag : {MENU_MUSIC, RETRY_MUSIC, QUIZ_MUSIC, RESULT_MUSIC})
        music(tag, STOP);
}

// No weekly pop-up while a level is starting, during a quiz or before the log-in is done.
bool LexorinApp::isCanBeShowWeeklyPop() const
{
    return !_isStartingLevel && !qobject_cast<Evaluation *>(_screen) && !qobject_cast<Login *>(_screen);
}

void LexorinApp::refreshWeeklyTable()
{
    // The update can arrive on any screen; only an open board has something to redraw.
    if (auto *board = qobject_cast<WeeklyTable *>(_screen)) board->run();
}
