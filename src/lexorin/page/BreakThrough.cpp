/*
 * Counts the wrong words in the selected learning data for the entry screen; when there are none,
 * a notice appears whose callback declines on the pupil's behalf.
 */
#include "lexorin/page/BreakThrough.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/popview/DialogBox.h"
#include "lexorin/resource/AssetHolder.h"

BreakThrough::BreakThrough(AssetHolder &main) : _bear(main.gafObject()["Bear-Breakthrough"]) {}

void BreakThrough::refresh()
{
    _wrongCount = int(SOManager::instance().selectedLearnData().wrongwords.size());
    _bear->playLooping();
    emit refreshed();

    const LangSet &lang = LangSet::instance();
    // The count is announced first, so the screen already reads 0 behind the notice.
    if (_wrongCount == 0)
        DialogBox::instance().showByConfirm(lang.Message_Title_Hint(), lang.WrongWord_No_Record(),
                                            [this] { decline(); });
}
