#pragma once

#include "lexorin/ini/AccountSO.h"
#include "lexorin/page/BookScreen.h"
#include "lexorin/page/pane/WordViewer.h"
#include "lexorin/ui/Pager.h"

/// What one slot of a word list shows.
struct WordRow {
    Q_GADGET
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString english MEMBER english)
    Q_PROPERTY(bool starred MEMBER starred)
public:
    /// Such as "07."; empty for a slot beyond the last word.
    QString number;
    QString english;
    bool starred = false;
};

/// The words learned so far, seven to a page, each with a star for the personal dictionary and a card.
/// The other two word lists are variations of this one.
class VocabularyMenu : public BookScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    /// A `WordRow` for each slot of the page.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY refreshed)
    Q_PROPERTY(Pager *pager READ pager CONSTANT)
public:
    explicit VocabularyMenu(AssetHolder &);

    /// The name of the title's texture.
    virtual QString heading() const { return "TITLE-VOCABULARY"; }
    QVariantList rows() const;
    Pager *pager() { return &_pager; }
    void setInBackground(bool inBackground) { _card.setInBackground(inBackground); }

public slots:
    void openWord(int slot);
    void toggleStar(int slot);

protected:
    virtual QList<VocabularyWord> listWords(const BookData &book, const LearnData &progress) const;
    /// Whether the pupil is told, on arriving, that there is nothing to see.
    virtual bool isEmpty(const LearnData &) const { return !hasWords(); }
    virtual QString emptyNotice() const;
    virtual void onStarChanged() { emit refreshed(); }
    void tearDown() override { _card.close(); }

    void rebuildList();
    bool hasWords() const { return !_words.isEmpty(); }
    void closeCard() { _card.close(); }
    void showEmptyNotice();

private:
    void refresh() override;
    QString viewName() const override { return "VocabularyMenu"; }
    bool isStarred(int position) const;
    void setStarred(int position, bool starred);

    QList<VocabularyWord> _words;
    Pager _pager;
    StarQuestion _starQuestion;
    WordViewer _card;
};
