/*
 * Keeps account of what was played and checks the device and the school against it, ending the run
 * at the first contradiction. Two snapshots of the device's progress carry the checks: the latest
 * one seen, and the latest that must be on the disk. A play at risk becomes owed once writes are
 * known to succeed, or excused if the game restarts first. The school's record is checked in both
 * directions: it may hold nothing that the pupil did not play, and must hold each play that is not
 * excused.
 */
#include "simulation/Ledger.h"

#include "common/utils/DateUtil.h"
#include "simulation/Diary.h"

#include <algorithm>

namespace {

// In percent, and to be exceeded: 20 is no pass, 21 is one.
constexpr int PASS_RATE = 20;
/// Rates travel as fractions.
constexpr double ROUNDING = 1e-6;

QString dateOf(const Play &play)
{
    return play.begun.toString("yyyy-MM-dd HH:mm:ss");
}

// A history row carries the rate divided by 10,000, so 85 percent comes as 0.0085, whereas the
// school's bests carry 0.85. Rounding takes up what the floating point loses.
bool isHistoryOf(const Play &play, const QJsonValue &row)
{
    return row["level_indx"] == play.book && row["game_indx"] == play.level && row["date"] == dateOf(play) &&
           qRound(row["rate"].toDouble() * 10'000) == play.rate;
}

// Here book 3 and level 7 are the text "3-7", and the score is a text too.
bool isWeeklyResultOf(const Play &play, const QJsonValue &row)
{
    return row["levelID"] == QString("%1-%2").arg(play.book).arg(play.level) && row["date"] == dateOf(play) &&
           row["score"] == QString::number(play.score);
}

QVector<QJsonValue> rowsOf(const QJsonArray &rows)
{
    return {rows.begin(), rows.end()};
}

QVector<QJsonValue> weeklyResults(const PupilRecord &record)
{
    QVector<QJsonValue> rows;
    for (const PupilWeek &week : record.weeks)
        rows += rowsOf(week.plays);
    return rows;
}

// A missing key gives a default value and is not added to the map.
template <class Map>
typename Map::mapped_type valueOf(const Map &map, const typename Map::key_type &key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

// A best that has vanished counts as 0, so losing it is a fall. Levels that are new in `now` are
// not looked at.
bool hasFallen(const std::map<int, double> &before, const std::map<int, double> &now)
{
    return std::ranges::any_of(before, [&](const auto &best) { return valueOf(now, best.first) < best.second; });
}

bool hasFallen(const LearnData &before, const LearnData &now)
{
    return now.pass < before.pass || hasFallen(before.bestscore, now.bestscore) ||
           hasFallen(before.bestrate, now.bestrate);
}

/// Fails with `complaint` if `isWrong` holds for what a book of `before` has become.
void compare(const Ledger::Accounts &before, const Ledger::Accounts &now,
             bool (*isWrong)(const LearnData &, const LearnData &), const QString &complaint)
{
    for (const auto &[name, account] : before) {
        // An account that is gone counts as an empty one, so its progress is reported as lost and
        // not passed over.
        const AccountSO current = valueOf(now, name);
        for (const auto &[book, learnt] : account.learnData)
            if (isWrong(learnt, valueOf(current.learnData, book)))
                violation(QString("%1's progress in book %2 %3").arg(name).arg(book).arg(complaint));
    }
}

// The device counts levels from 0 and the school from 1, so index 0 is compared with level 1. The
// tolerance is needed because 0.57 * 100 comes out just below 57.
bool isKnownToSchool(int book, const LearnData &learnt, const PupilRecord &record)
{
    const auto best = [&](int index) { return record.bests.value({book, index + 1}); };
    return learnt.pass <= record.passedLevels.value(book) &&
           std::ranges::all_of(learnt.bestscore, [&](auto level) { return level.second <= best(level.first).score; }) &&
           std::ranges::all_of(learnt.bestrate,
                               [&](auto level) { return level.second <= best(level.first).rate * 100 + ROUNDING; });
}

} // namespace

QString Play::description() const
{
    return QString("%1's book %2 level %3 of %4 (%5 %, %6 points)")
        .arg(account, QString::number(book), QString::number(level), dateOf(*this), QString::number(rate),
             QString::number(score));
}

void Ledger::checkProgress(const Accounts &accounts, bool mayLackWrites)
{
    // Compared with the last snapshot before that is replaced. While writes may be lacking, only
    // the snapshot of what was seen moves on; the durable one and the plays at risk stay as they
    // are.
    compare(_seen, accounts, hasFallen, "has fallen");
    _seen = accounts;
    if (mayLackWrites) return;
    _durable = accounts;
    for (Entry &entry : _entries)
        if (entry.fate == Fate::AtRisk) entry.fate = Fate::Owed;
}

int Ledger::checkRestart(const Accounts &accounts, bool mayLackWrites)
{
    // With a sound disk the game must come back exactly as it was last seen. Otherwise it may lose
    // recent progress, but nothing that was already durable.
    if (!mayLackWrites)
        compare(
            _seen, accounts, [](auto &before, auto &now) { return before != now; }, "was not kept");
    compare(_durable, accounts, hasFallen, "has fallen on the disk");
    // What came back is the new starting point for both. If lost progress stayed in `_seen`, the
    // next checkProgress() would report it as fallen.
    _seen = _durable = accounts;

    int excused = 0;
    for (Entry &entry : _entries) {
        if (entry.fate != Fate::AtRisk) continue;
        // The restart may have lost this play, so the school is no longer required to have it. The
        // count tells the caller how many were let off.
        entry.fate = Fate::Excused;
        ++excused;
    }
    return excused;
}

// The fate is not looked at: an excused play may still have reached the school, and then it
// explains a row there.
bool Ledger::anyPlay(const QString &account, const std::function<bool(const Play &)> &matches) const
{
    return std::ranges::any_of(
        _entries, [&](const Entry &entry) { return entry.play.account == account && matches(entry.play); });
}

void Ledger::checkOwnership(const QString &account, const PupilRecord &record) const
{
    const auto expectOwn = [&](const char *what, const std::function<bool(const Play &)> &matches) {
        if (!anyPlay(account, matches)) violation(QString("%1's account holds %2 of somebody else").arg(account, what));
    };
    for (const QJsonValue &row : rowsOf(record.history))
        expectOwn("a play", [&](const Play &play) { return isHistoryOf(play, row); });
    for (const QJsonValue &row : weeklyResults(record))
        expectOwn("a weekly result", [&](const Play &play) { return isWeeklyResultOf(play, row); });
    // Only the highest passed level of a book is recorded, so one play that passed exactly that
    // level has to exist.
    for (const int book : record.passedLevels.keys())
        expectOwn("a passed level", [&](const Play &play) {
            return play.book == book && play.level == record.passedLevels[book] && play.rate > PASS_RATE;
        });
    for (const std::pair<int, int> &level : record.bests.keys())
        expectOwn("a best score", [&](const Play &play) {
            return std::pair(play.book, play.level) == level && play.score == record.bests[level].score;
        });
}

void Ledger::checkSettled(const QString &account, const PupilRecord &record) const
{
    // Plays still at risk are demanded as well, so this belongs at a point where the device has
    // had the chance to send everything.
    for (const Entry &entry : _entries)
        if (entry.play.account == account && entry.fate != Fate::Excused) checkHeld(entry.play, record);

    // Uses the last snapshot, so checkProgress() or checkRestart() has to come first for it to be
    // current.
    const AccountSO onDevice = valueOf(_seen, account);
    for (const auto &[book, learnt] : onDevice.learnData)
        if (!isKnownToSchool(book, learnt, record))
            violation(QString("%1 has progress in book %2 that the school never heard of").arg(account).arg(book));
}

void Ledger::checkHeld(const Play &play, const PupilRecord &record) const
{
    const auto expect = [&](bool isHeld, const char *what) {
        if (!isHeld) violation(QString("the school lacks %1 %2").arg(what, play.description()));
    };
    expect(std::ranges::any_of(rowsOf(record.history), std::bind_front(isHistoryOf, play)), "the history row of");
    // A play of level 0 leaves a history row and nothing else to check.
    if (play.level == 0) return;

    const PupilRecord::Best best = record.bests.value({play.book, play.level});
    // The school keeps the best of all plays, so a better one may stand in this play's place and
    // the values need only be as high.
    expect(best.score >= play.score && best.rate * 100 + ROUNDING >= play.rate, "the score of");
    expect(play.rate <= PASS_RATE || record.passedLevels.value(play.book) >= play.level, "the pass of");
    // Weekly results are demanded only for plays in the same week as the latest day; those of
    // earlier weeks may be gone.
    if (DateUtil::getYearWeek(play.begun.date()) == DateUtil::getYearWeek(_latestDay))
        expect(std::ranges::any_of(weeklyResults(record), std::bind_front(isWeeklyResultOf, play)),
               "the weekly result of");
}
