#pragma once

#include "lexorin/page/VocabularyMenu.h"

/// The personal dictionary: the starred words in the order of adding. A word leaves the list with its star.
class DictionaryMenu : public VocabularyMenu {
    Q_OBJECT
public:
    using VocabularyMenu::VocabularyMenu;

    QString heading() const override { return "TITLE-DICTIONARY"; }

private:
    QList<VocabularyWord> listWords(const BookData &book, const LearnData &progress) const override;
    bool isEmpty(const LearnData &progress) const override { return progress.starwords.isEmpty(); }
    QString emptyNotice() const override;
    void onStarChanged() override;
    void tearDown() override;

    Timer _noticeDelay;
};
