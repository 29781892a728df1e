/*
 * Turns the pupil's choice of a word list into a navigation event; it has no content of its own,
 * so refresh merely has the inherited title read again.
 */
#pragma once

#include "lexorin/page/BookScreen.h"

/// The hub of the selected book's three word lists.
class Library : public BookScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
public:
    explicit Library(AssetHolder &) {}

public slots:
    void openDictionary() { send({ACTIVE_DICTIONARY}); }
    void openVocabulary() { send({ACTIVE_VOCABULARY}); }
    void openWrongWords() { send({ACTIVE_WRONGWORD}); }

private:
    void refresh() override { emit refreshed(); }
};
