/*
 * Merges a log-in's result into the store in memory. The opened books get their records first,
 * because the overview and detail rows look theirs up and are skipped when a book has none.
 * Progress that is already stored is only ever raised.
 */
#include "lexorin/ini/RemoteMerge.h"

#include <algorithm>
#include <limits>

namespace {

void raise(std::map<int, double> &best, int index, double value)
{
    double &stored = best.try_emplace(index, value).first->second;
    stored = std::max(stored, value);
}

void mergeOverview(AccountSO &account, const LevelOverviewItem &row)
{
    // Leaves room for the level after it, which the level grid counts on.
    constexpr double HIGHEST_LEVEL = std::numeric_limits<int>::max() - 1;

    const auto book = account.learnData.find(row.level_indx);
    // The cap comes before the cast, as a double beyond the range of int has no defined
    // conversion.
    if (book != account.learnData.end() && row.level_data > book->second.pass)
        book->second.pass = int(std::min(row.level_data, HIGHEST_LEVEL));
}

void mergeDetail(AccountSO &account, const LevelDetailItem &row)
{
    const auto book = account.learnData.find(row.level_indx);
    if (book == account.learnData.end() || row.game_indx < 1) return;
    // Levels count from 1 but the maps from 0, and rates are kept in percent: level 3 with rate
    // 0.85 raises key 2 to 85.
    raise(book->second.bestscore, row.game_indx - 1, row.score);
    raise(book->second.bestrate, row.game_indx - 1, row.rate * 100);
}

} // namespace

void mergeRemoteData(StoreRoot &store, const QString &account, const RemoteData &remoteData)
{
    AccountSO &record = store.ensureAccount(account);
    const QList<int> &opened = remoteData.openedBookIDList;
    record.openedBookIDList = opened;
    // An empty list leaves the selection as it was, since there is no first book to move to.
    if (!opened.isEmpty() && (record.selectedBookID == 0 || !opened.contains(record.selectedBookID)))
        record.selectedBookID = opened.first();

    for (const int id : opened) {
        record.learnData.try_emplace(id);
        store.bookData.try_emplace(id);
    }
    if (remoteData.LevelOverview)
        for (const LevelOverviewItem &row : *remoteData.LevelOverview)
            mergeOverview(record, row);
    if (remoteData.LevelDetail)
        for (const LevelDetailItem &row : *remoteData.LevelDetail)
            mergeDetail(record, row);
}
