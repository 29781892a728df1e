/*
 * Keeps the bookkeeping of what an account still owes the school. Reports are first folded into
 * the queues, then a queue is turned into JSON rows, and after the server's answer the sent part
 * is taken out again. Between the last two steps the queues may grow, so the removal compares them
 * with the copy made at sending. How it compares depends on the queue: usage time is a sum, passed
 * levels and best results are maxima, and the history is a list that grows at its end.
 */
#include "lexorin/webservice/PendingRecords.h"

#include "common/utils/Value.h"
#include "lexorin/ini/UsageTimeClock.h"

#include <QJsonObject>

namespace {

constexpr QChar KEY_SEPARATOR = u'_';

void fold(WaitUpload &pending, const LevelReport &report)
{
    // Every report becomes a history entry, with the percent as a fraction: 85 is kept as 0.85.
    pending.UsageHistory.append({report.level_indx, report.game_indx, report.time, report.date, report.rate / 100.0,
                                 report.correct, report.wrong});
    // A levelPass of -1 leaves the book's overview as it is. Otherwise the highest value wins: 3
    // followed by 2 stays 3.
    if (report.levelPass != -1) {
        int &passed = pending.LevelOverview[report.level_indx];
        passed = std::max(passed, report.levelPass);
    }
    if (report.levelDetailUpdate) {
        // Book 12 and level 3 give the key "12_3", which levelDetailItem() splits again.
        const QString key = QString::number(report.level_indx) + KEY_SEPARATOR + QString::number(report.game_indx);
        LevelDetailEntry &best = pending.LevelDetail[key];
        // Score and rate are raised separately, so the entry may join two plays: 90 points at 70 %
        // and 80 points at 95 % leave 90 and 95.
        best.score = std::max(best.score, report.score);
        best.rate = std::max<double>(best.rate, report.rate);
    }
}

QJsonObject usageTimeItem(const std::pair<const QString, int> &day)
{
    // Widened before the multiplication, so that a large tick count does not overflow int.
    return {{"date", day.first}, {"sec", qint64(day.second) * UsageTimeClock::BASE_SEC}};
}

QJsonObject levelOverviewItem(const std::pair<const int, int> &book)
{
    return {{"level_indx", book.first}, {"level_data", book.second}};
}

QJsonObject levelDetailItem(const std::pair<const QString, LevelDetailEntry> &level)
{
    const auto &[key, best] = level;
    // Takes "12_3" apart into 12 and 3. The rate is still a percent here, so 85 is sent as 0.85.
    return {{"level_indx", key.section(KEY_SEPARATOR, 0, 0).toInt()},
            {"game_indx", key.section(KEY_SEPARATOR, 1, 1).toInt()},
            {"score", Value::integer(best.score)},
            {"rate", best.rate / 100}};
}

QJsonObject usageHistoryItem(const UsageHistoryEntry &play)
{
    return {{"level_indx", play.bookIndex},
            {"game_indx", play.levelIndex},
            {"time", play.time},
            {"date", play.date},
            {"correct", QJsonArray::fromStringList(play.correct)},
            {"wrong", QJsonArray::fromStringList(play.wrong)},
            // The server expects the percent divided by 100 twice: 85 % travels as 0.0085.
            {"rate", play.rate / 100}};
}

QJsonArray rowsOf(const auto &queue, auto toRow)
{
    QJsonArray rows;
    for (const auto &entry : queue)
        rows.append(toRow(entry));
    return rows;
}

// An entry goes if its value is still the one sent. A level raised from 3 to 5 during the upload
// stays and is sent next time.
template <class Map>
void removeUnchanged(Map &pending, const Map &sent)
{
    std::erase_if(pending, [&](const auto &entry) {
        const auto sentEntry = sent.find(entry.first);
        return sentEntry != sent.end() && sentEntry->second == entry.second;
    });
}

// Ticks counted during the upload survive: 10 sent out of what are now 12 leaves 2. A day that is
// missing from `pending` starts at 0, falls to zero or below and is erased with the used-up ones.
void subtractTicks(std::map<QString, int> &pending, const std::map<QString, int> &sent)
{
    for (const auto &[date, ticks] : sent)
        pending[date] -= ticks;
    std::erase_if(pending, [](const auto &day) { return day.second <= 0; });
}

} // namespace

void foldReports(WaitUpload &pending)
{
    // The list is emptied as it is taken, so no report is folded twice.
    for (const LevelReport &report : std::exchange(pending.tempUsageHistory, {}))
        fold(pending, report);
}

QJsonArray rowsToSend(const WaitUpload &pending, RestCommand upload)
{
    switch (upload) {
    case RestCommand::UsageTime: return rowsOf(pending.usageTime, usageTimeItem);
    case RestCommand::LevelOverviewPost: return rowsOf(pending.LevelOverview, levelOverviewItem);
    case RestCommand::LevelDetailPost: return rowsOf(pending.LevelDetail, levelDetailItem);
    case RestCommand::UsageHistory: return rowsOf(pending.UsageHistory, usageHistoryItem);
    default: return {};
    }
}

void removeSent(WaitUpload &pending, const WaitUpload &sent, RestCommand upload)
{
    switch (upload) {
    case RestCommand::UsageTime: return subtractTicks(pending.usageTime, sent.usageTime);
    case RestCommand::LevelOverviewPost: return removeUnchanged(pending.LevelOverview, sent.LevelOverview);
    case RestCommand::LevelDetailPost: return removeUnchanged(pending.LevelDetail, sent.LevelDetail);
    // New plays are appended, so the sent ones are the first: with 3 sent out of what are now 5,
    // the last 2 stay.
    case RestCommand::UsageHistory: pending.UsageHistory = pending.UsageHistory.mid(sent.UsageHistory.size()); return;
    default: return;
    }
}
