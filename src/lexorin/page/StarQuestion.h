#pragma once

#include "lexorin/popview/DialogBox.h"

/// Asks whether a word should enter or leave the personal dictionary. While the question is open the word's star
/// already shows the new state, and it falls back however the dialog goes away.
class StarQuestion : public QObject {
    Q_OBJECT
public:
    StarQuestion();

    /// `position` is the word's place in its list, `starred` its state so far.
    void ask(int position, const QString &english, bool starred, DialogCallback confirmed);
    /// How to draw the star of the word at `position`, whose stored state is `starred`.
    bool shown(int position, bool starred) const { return starred != (_position == position); }

signals:
    void changed();

private:
    std::optional<int> _position;
};
