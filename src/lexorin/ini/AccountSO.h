#pragma once

#include "lexorin/ini/WeekTable.h"

#include <QStringList>

#include <map>

/// One account's progress in one book. Levels count from 1.
struct LearnData {
    /// The highest level passed; 0 for none.
    int pass = 0;
    /// The `VocabularyNo` of each starred word, in the order of adding.
    QStringList starwords;
    /// The `VocabularyNo` of each missed word, the most recent first.
    QStringList wrongwords;
    /// By level minus 1, for the levels that have been played. Rates are percents.
    std::map<int, double> bestscore;
    std::map<int, double> bestrate;
    /// The level marked as last chosen in the level grid.
    std::optional<int> lastlevelindex;
    /// The level being opened; 0 for the retry quiz or none.
    std::optional<int> openLevel;

    bool operator==(const LearnData &) const = default;
};

/// What the device knows of one account.
struct AccountSO {
    /// In the server's order.
    QList<int> openedBookIDList;
    /// The book that the menus show; 0 for none.
    int selectedBookID = 0;
    /// By book id.
    std::map<int, LearnData> learnData;
    std::optional<WeekTable> weektable;

    bool operator==(const AccountSO &) const = default;
};
