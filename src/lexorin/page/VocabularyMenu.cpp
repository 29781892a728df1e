/*
 * Shows a list of words page by page and lets the pupil open a card or change a star. The virtual
 * `listWords` chooses the words, the pager says which positions are visible, and each slot number
 * is turned into a position in `_words` by adding the page's first position. Stars are not kept
 * here but read from the stored progress, so a change goes to the store first and is then
 * announced through `onStarChanged`.
 */
#include "lexorin/page/VocabularyMenu.h"

#include "common/utils/StringUtil.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/page/WordLists.h"
#include "lexorin/resource/SoundResManager.h"

namespace {
constexpr int ROWS_PER_PAGE = 7;
}

VocabularyMenu::VocabularyMenu(AssetHolder &)
{
    connect(&_pager, &Pager::changed, this, &Screen::refreshed);
    connect(&_starQuestion, &StarQuestion::changed, this, &Screen::refreshed);
}

void VocabularyMenu::refresh()
{
    // The list must be rebuilt before `isEmpty` is asked, since the base version looks at
    // `_words`.
    rebuildList();
    _pager.showPageOf(0);
    if (isEmpty(SOManager::instance().selectedLearnData())) showEmptyNotice();
}

QVariantList VocabularyMenu::rows() const
{
    // The result has a row for every slot, even on a short page. When the page covers positions 7
    // and 8, slots 0 and 1 become "08." and "09.", and the other five keep the blank default.
    QVariantList rows(ROWS_PER_PAGE, QVariant::fromValue(WordRow()));
    for (int position = _pager.first(); position < _pager.end(); ++position) {
        rows[position - _pager.first()].setValue(
            WordRow{StringUtil::convertFormatPrefixString(position + 1, 2, "0") + '.', _words[position].text("English"),
                    _starQuestion.shown(position, isStarred(position))});
    }
    return rows;
}

// `slot` must hold a word, as the position is not checked. The callback keeps the position and not
// the word, so `_words` must stay in the same order while the card can still call it.
void VocabularyMenu::openWord(int slot)
{
    const int position = _pager.first() + slot;
    _card.run(_words[position], isStarred(position), [this, position](bool starred) { setStarred(position, starred); });
    SoundResManager::instance().click();
}

void VocabularyMenu::toggleStar(int slot)
{
    const int position = _pager.first() + slot;
    const bool starred = isStarred(position);
    // The state is captured when the question is asked, so confirming sets the opposite of what
    // the pupil was asked about.
    _starQuestion.ask(position, _words[position].text("English"), starred,
                      [=, this] { setStarred(position, !starred); });
}

QList<VocabularyWord> VocabularyMenu::listWords(const BookData &book, const LearnData &progress) const
{
    return WordLists::learned(book, progress);
}

QString VocabularyMenu::emptyNotice() const
{
    return LangSet::instance().Vocabulary_No_Record();
}

void VocabularyMenu::rebuildList()
{
    const SOManager &store = SOManager::instance();
    _words = listWords(store.selectedBook(), store.selectedLearnData());
    _pager.setList(int(_words.size()), ROWS_PER_PAGE);
}

void VocabularyMenu::showEmptyNotice()
{
    DialogBox::instance().showByConfirm(LangSet::instance().Message_Title_Hint(), emptyNotice(), [this] { back(); });
}

bool VocabularyMenu::isStarred(int position) const
{
    return SOManager::instance().selectedLearnData().starwords.contains(_words[position].text("VocabularyNo"));
}

void VocabularyMenu::setStarred(int position, bool starred)
{
    SOManager &store = SOManager::instance();
    QStringList &starwords = store.editSelectedLearnData().starwords;
    const QString id = _words[position].text("VocabularyNo");
    // Adding an id that is already there changes nothing, and removing takes out every copy.
    if (!starred)
        starwords.removeAll(id);
    else if (!starwords.contains(id))
        starwords.append(id);
    store.update();
    onStarChanged();
}
