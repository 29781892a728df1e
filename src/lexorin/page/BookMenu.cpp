/*
 * Runs the carousel of opened books around _selectedBookID, from which the background, the
 * neighbours and the mascot are worked out. refresh loads it from the store and puts both flip
 * clips back on their first frame. flipBy moves it to the new book at once and plays a flip clip;
 * when that clip completes, endFlip saves the choice and calls run. tearDown undoes the
 * connections and stops the clips, which come from the asset holder's library.
 */
#include "lexorin/page/BookMenu.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/page/BookScene.h"
#include "lexorin/popview/DialogBox.h"
#include "lexorin/popview/SettingBox.h"
#include "lexorin/resource/AssetHolder.h"
#include "lexorin/resource/SoundResManager.h"

namespace {

constexpr Millis FADE_DELAY = 300ms;
constexpr Millis FADE_TIME = 500ms;

const AccountSO &account()
{
    return SOManager::instance().currentAccount();
}

} // namespace

BookMenu::BookMenu(AssetHolder &main)
    : _clips(main.gafObject()), _logo(_clips["LoginEnglish2"]), _tapHint(_clips["TapToStart"]),
      _goPrevious(_clips["Book-GoPrev"]), _goNext(_clips["Book-GoNext"])
{
    // Both directions end in the same slot, so endFlip never needs to know which clip has played.
    for (const Clip *flip : {_goPrevious, _goNext})
        connect(flip, &Clip::complete, this, &BookMenu::endFlip);
    _logo->playLooping();
}

void BookMenu::refresh()
{
    _selectedBookID = account().selectedBookID;
    _goPrevious->gotoAndStop(1);
    _goNext->gotoAndStop(1);
    // Gives the flip property a clip to show before the first flip.
    _flip = _goNext;
    _tapHint->playLooping();
    setMascot(BookScene::walkingMascot(_clips, _selectedBookID));
    if (_mascot) _mascot->playLooping();
    emit refreshed();
}

void BookMenu::tearDown()
{
    // The fade's callback writes to this screen, so it is stopped along with everything else that
    // runs.
    _fade.stop();
    SoundResManager::instance().controlOnceSound(SoundTag::BOOK_FLIP, SoundCommand::STOP);
    setMascot(nullptr);
    for (Clip *clip : {_logo, _tapHint, _goPrevious, _goNext}) {
        clip->disconnect(this);
        clip->stop();
    }
}

QString BookMenu::background() const
{
    return BookScene::background(account(), _selectedBookID);
}

bool BookMenu::hasPrevious() const
{
    return BookScene::position(account(), _selectedBookID) > 0;
}

bool BookMenu::hasNext() const
{
    // With three opened books the last stands at position 2, and 2 + 1 < 3 fails, so there is no
    // next one.
    return BookScene::position(account(), _selectedBookID) + 1 < account().openedBookIDList.size();
}

void BookMenu::openSettings()
{
    SoundResManager::instance().click();
    SettingBox::instance().show();
}

void BookMenu::logOut()
{
    const LangSet &lang = LangSet::instance();
    SoundResManager::instance().click();
    DialogBox::instance().showByAsk(lang.Ask_Logout_1_2(), lang.Ask_Logout_2_2(), [this] { send({ACTIVE_LOGOUT}); });
}

void BookMenu::flipBy(int step)
{
    const QList<int> &books = account().openedBookIDList;
    // With books 3, 5, 9 and 5 shown, a step of 1 gives index 2, book 9. A step of -1 from book 3
    // gives -1 and is refused below.
    const qsizetype target = books.indexOf(_selectedBookID) + step;
    if (target < 0 || target >= books.size()) return;

    // The jumping mascot and the fading background belong to the book being left, so both are
    // taken before _selectedBookID changes.
    setMascot(BookScene::jumpingMascot(_clips, _selectedBookID));
    if (_mascot) _mascot->playOnce();
    fadeOutBackground();
    _selectedBookID = books[target];
    _flip = step < 0 ? _goPrevious : _goNext;
    _flip->playOnce();
    emit refreshed();

    SoundResManager::instance().controlOnceSound(SoundTag::BOOK_FLIP, SoundCommand::PLAY);
    SoundResManager::instance().click();
}

void BookMenu::endFlip()
{
    SOManager &store = SOManager::instance();
    // refresh reads the book from the store, so the new choice must be there before the screen
    // runs again.
    store.editCurrentAccount().selectedBookID = _selectedBookID;
    store.update();
    run();
}

void BookMenu::fadeOutBackground()
{
    _fadingBackground = background();
    _fade.start({FADE_DELAY, FADE_TIME, QEasingCurve::InOutCubic}, [this](double gone) {
        // A gone of 0.25 leaves the old background at an opacity of 0.75.
        _fadingOpacity = 1 - gone;
        emit faded();
    });
}

void BookMenu::setMascot(Clip *mascot)
{
    // Either clip may be null, as a book can lack a mascot; the old one is stopped before its
    // pointer is lost.
    if (_mascot) _mascot->stop();
    _mascot = mascot;
}
