/*
 * Links a word's star to the shared dialog through `_position`, which is set while the question is
 * open and emptied when the dialog closes.
 */
#include "lexorin/page/StarQuestion.h"

#include "lexorin/lang/LangSet.h"
#include "lexorin/resource/SoundResManager.h"

StarQuestion::StarQuestion()
{
    connect(&DialogBox::instance(), &DialogBox::closed, this, [this] {
        // Other questions use the same dialog, so a closing without a position stays silent.
        if (std::exchange(_position, std::nullopt)) emit changed();
    });
}

void StarQuestion::ask(int position, const QString &english, bool starred, DialogCallback confirmed)
{
    const LangSet &lang = LangSet::instance();
    SoundResManager::instance().click();
    DialogBox::instance().showByAsk(english, starred ? lang.Ask_Remove_From_Dictionary() : lang.Ask_Add_To_Dictionary(),
                                    std::move(confirmed));
    _position = position;
    emit changed();
}
