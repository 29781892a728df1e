#pragma once

#include "lexorin/ini/WeekTable.h"
#include "lexorin/ui/Mark.h"
#include "lexorin/ui/PopUp.h"

/// What the daily and the weekly status pop-up share: check marks, a reward, and a coin total that rises at the end
/// of a coin animation.
class StatusBox : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its two kinds exist")
    Q_PROPERTY(QString reward READ reward NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    /// Null unless the coin animation runs.
    Q_PROPERTY(Clip *coins READ coins NOTIFY changed)
public:
    void init() { warmUp(); }
    /// Shows the current account's week table and starts the animations, from the beginning if it is up already.
    /// Without a week table it opens with the marks open and the texts of the last showing.
    void show();
    void hide();

    Q_INVOKABLE Mark *mark(int index) const { return _marks[index]; }
    QString reward() const { return _reward; }
    QString total() const { return _total; }
    Clip *coins() const { return _coins.isPlaying() ? &_coins : nullptr; }

public slots:
    virtual void close();

signals:
    void changed();

protected:
    /// The clips are named `kind` followed by "-Check" and the mark's index, and by "-Coin".
    StatusBox(const ClipLibrary &clips, const QString &kind, int markCount);

    int markCount() const { return int(_marks.size()); }
    virtual void fill(WeekTable &week) = 0;
    void setFigures(WeekTable::Figure reward, WeekTable::Figure total);
    /// The total becomes the week table's `after` once the coins have fallen.
    void playCoins(WeekTable::Figure WeekTable::*after);

private:
    /// Puts the marks and the coins back to their start; the texts change only in `fill`.
    void reset();
    void endCoins();

    QList<Mark *> _marks;
    Clip &_coins;
    WeekTable::Figure WeekTable::*_totalAfterCoins = nullptr;
    QString _reward;
    QString _total;
};
