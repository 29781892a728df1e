#pragma once

#include <QList>
#include <QString>

#include <optional>

/// A book whose table pack a log-in fetched.
struct ReloadJSONItem {
    /// The book id in decimal.
    QString id;
    /// The pack's version tag.
    QString crc32;

    bool operator==(const ReloadJSONItem &) const = default;
};

/// The highest level passed in one book, as the server holds it.
struct LevelOverviewItem {
    /// The book id.
    int level_indx = 0;
    double level_data = 0;

    bool operator==(const LevelOverviewItem &) const = default;
};

/// The best result of one level, as the server holds it.
struct LevelDetailItem {
    /// The book id.
    int level_indx = 0;
    /// The level within the book, from 1.
    int game_indx = 0;
    double score = 0;
    /// A fraction from 0 to 1.
    double rate = 0;

    bool operator==(const LevelDetailItem &) const = default;
};

/// What a log-in hands to the root.
struct RemoteData {
    /// In the server's order.
    QList<int> openedBookIDList;
    QList<ReloadJSONItem> reloadJSON;
    /// Absent when the read brought nothing.
    std::optional<QList<LevelOverviewItem>> LevelOverview;
    std::optional<QList<LevelDetailItem>> LevelDetail;

    bool operator==(const RemoteData &) const = default;
};
