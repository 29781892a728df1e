#pragma once

// The tree as rows of path and value, such as "waitUpload/amy/UsageHistory/00000012/". It is cut finely enough that
// a change costs the same however much else is stored. A field that has never left its default has no row.

#include "lexorin/ini/StoreRoot.h"

#include <set>

/// What the file still lacks: branches to remove, and after them rows to write.
struct RowChanges {
    std::set<QString> removed;
    std::map<QString, QByteArray> written;

    /// Removes every row whose path begins with `path`.
    void remove(const QString &path);
    bool isEmpty() const { return removed.empty() && written.empty(); }
};

/// Makes `known` equal to `live`, adding the difference to `changes`.
void collectChanges(StoreRoot &known, const StoreRoot &live, RowChanges &changes);

/// Puts one row into the tree; false when it is damaged. Rows must come in the order of their paths.
bool placeRow(StoreRoot &root, const QString &path, const QByteArray &value);
