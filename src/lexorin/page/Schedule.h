#pragma once

#include "lexorin/page/BookScreen.h"

/// One level's trophy, and where it stands on the shelves.
struct Cup {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString star MEMBER star)
    Q_PROPERTY(double shift MEMBER shift)
    Q_PROPERTY(int row MEMBER row)
    Q_PROPERTY(int level MEMBER level)
public:
    QString label;
    /// "GOLD", "SILVER" or "NONE".
    QString star;
    /// How many cup widths it stands to the right of the centre.
    double shift = 0;
    int row = 0;
    /// The level's index in the book.
    int level = 0;
};

/// The trophy board: gold for a level played without a mistake, silver for one played at all.
/// The shelves shrink to hold more rows than the stage shows at full size, but only until `MOST_ROWS` rows fill it: the
/// cups of later rows would stand below the stage, and are not made. The count takes every level.
class Schedule : public BookScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root builds the screens")
    /// A `Cup` for each level on the stage.
    Q_PROPERTY(QVariantList cups MEMBER _cups NOTIFY refreshed)
    Q_PROPERTY(int rowCount MEMBER _rowCount NOTIFY refreshed)
    Q_PROPERTY(QString goldCount MEMBER _goldCount NOTIFY refreshed)
public:
    /// Of each block of cups.
    static constexpr int MOST_ROWS = 50;

    explicit Schedule(AssetHolder &) {}

private:
    void refresh() override;
    QVariantList _cups;
    int _rowCount = 0;
    QString _goldCount;
};
