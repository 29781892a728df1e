/*
 * Sends all three kinds of dialog through `open` and both buttons through `answer`. The callbacks
 * travel with the dialog's texts, and `hide` drops them, so a dialog that is hidden or replaced
 * runs neither.
 */
#include "lexorin/popview/DialogBox.h"

#include "lexorin/lang/LangSet.h"
#include "lexorin/resource/SoundResManager.h"

void DialogBox::showByAsk(const QString &header, const QString &content, DialogCallback callYesFunc,
                          DialogCallback callNoFunc)
{
    open({Kind::Question, header, content, std::move(callYesFunc), std::move(callNoFunc)});
}

void DialogBox::showByConfirm(const QString &header, const QString &content, DialogCallback callYesFunc)
{
    open({Kind::Notice, header, content, std::move(callYesFunc), {}});
}

void DialogBox::showByPause(DialogCallback exit, DialogCallback carryOn)
{
    open({Kind::Pause, {}, {}, std::move(exit), std::move(carryOn)});
}

void DialogBox::hide()
{
    // Read before `lower`, so that `closed` goes out only if a dialog was up.
    const bool wasUp = isUp();
    _dialog.yes = _dialog.no = nullptr;
    lower();
    if (wasUp) emit closed();
}

void DialogBox::fake()
{
    // The warm-up overwrites `_dialog`, which would wipe the texts and callbacks of an open
    // dialog.
    if (isUp()) return;
    const LangSet &lang = LangSet::instance();
    _dialog = {Kind::Question, lang.Ask_Logout_1_2(), lang.Ask_Logout_2_2(), {}, {}};
    emit changed();
    warmUp(100ms);
}

void DialogBox::open(Dialog dialog)
{
    hide();
    _dialog = std::move(dialog);
    emit changed();
    raise();
}

void DialogBox::answer(DialogCallback Dialog::*button)
{
    // Taken out first because `hide` clears both callbacks, and called last so that a dialog it
    // opens is not hidden again.
    const DialogCallback callback = std::move(_dialog.*button);
    SoundResManager::instance().click();
    hide();
    if (callback) callback();
}
