/*
 * Supplies the vocabulary screen with the starred words, and rebuilds the list when a star
 * changes.
 */
#include "lexorin/page/DictionaryMenu.h"

#include "lexorin/lang/LangSet.h"
#include "lexorin/page/WordLists.h"

namespace {
constexpr Millis NOTICE_DELAY = 100ms;
}

QList<VocabularyWord> DictionaryMenu::listWords(const BookData &book, const LearnData &progress) const
{
    return WordLists::withIDs(book, progress.starwords);
}

QString DictionaryMenu::emptyNotice() const
{
    return LangSet::instance().Dictionary_No_Vocabulary();
}

void DictionaryMenu::onStarChanged()
{
    // Rebuilding comes first, so that hasWords judges the list as it stands after the change.
    rebuildList();
    closeCard();
    if (!hasWords()) _noticeDelay.start(NOTICE_DELAY, [this] { showEmptyNotice(); });
}

void DictionaryMenu::tearDown()
{
    // The delayed notice calls back into this screen, so it is cancelled before the base class
    // tears down.
    _noticeDelay.stop();
    VocabularyMenu::tearDown();
}
