/*
 * Reuses the paging, cards and stars of the vocabulary list, and replaces only its heading, its
 * source of words and its empty notice.
 */
#pragma once

#include "lexorin/lang/LangSet.h"
#include "lexorin/page/VocabularyMenu.h"
#include "lexorin/page/WordLists.h"

/// The words answered wrongly, the latest first.
class WrongWordMenu : public VocabularyMenu {
    Q_OBJECT
public:
    using VocabularyMenu::VocabularyMenu;

    QString heading() const override { return "TITLE-WRONG"; }

private:
    QList<VocabularyWord> listWords(const BookData &book, const LearnData &progress) const override
    {
        // `withIDs` keeps the order of the ids, so the stored order is the one shown.
        return WordLists::withIDs(book, progress.wrongwords);
    }
    bool isEmpty(const LearnData &progress) const override { return progress.wrongwords.isEmpty(); }
    QString emptyNotice() const override { return LangSet::instance().WrongWord_No_Record(); }
};
