/*
 * Holds the steps of a weekly job as functions on the week table and the queue of played levels,
 * with no network access or saving of their own. The caller sends what a payload function builds
 * and hands the answer's data to the matching store function. The date must be stamped first,
 * because the payloads and the choice of queued levels go by the table's week. The weekly coin
 * fields span two steps: prepareResults sets both to the present total, and storeReward moves the
 * later one.
 */
#include "lexorin/webservice/WeekRules.h"

#include "lexorin/webservice/Wire.h"

#include <span>

namespace WeekRules {
namespace {

struct Field {
    const char *name;
    WeekTable::Figure WeekTable::*figure;
};

// The order must match PROGRESS, as taskStatus pairs the two by index and takes this array's
// length for both.
constexpr Field TARGETS[] = {
    {"max_level", &WeekTable::max_level}, {"max_score", &WeekTable::max_score}, {"max_star", &WeekTable::max_star}};
constexpr Field PROGRESS[] = {{"user_level", &WeekTable::user_level},
                              {"user_score", &WeekTable::user_score},
                              {"user_star", &WeekTable::user_star}};
constexpr Field REWARDS[] = {{"login_zt", &WeekTable::login_zt}, {"reward_zt", &WeekTable::reward_zt}};
constexpr Field COINS[] = {{"total_zt", &WeekTable::total_zt}, {"session_zt", &WeekTable::session_zt}};

/// Takes those of the figures that `data` brings; true if any has changed.
bool update(WeekTable &table, std::span<const Field> fields, const QJsonObject &data)
{
    bool changed = false;
    // A figure that the data lacks, or that is no number, keeps its old value, so a figure once
    // set never becomes unset here.
    for (const auto &[name, figure] : fields)
        if (const auto value = Wire::number(data[name])) changed |= std::exchange(table.*figure, value) != value;
    return changed;
}

YearWeek weekOf(const EvaluationSuccessItem &item)
{
    return {item.year, item.week};
}

} // namespace

YearWeek weekOf(const WeekTable &table)
{
    return {table.year, table.week};
}

WeeklyTaskStatus taskStatus(const WeekTable &table)
{
    WeeklyTaskStatus status;
    for (size_t task = 0; task < std::size(TARGETS); ++task) {
        const WeekTable::Figure target = table.*TARGETS[task].figure;
        const WeekTable::Figure progress = table.*PROGRESS[task].figure;
        // Level 5 of 5, score 80 of 100 and a star without a target give "100".
        status += target && progress && *progress >= *target ? u'1' : u'0';
    }
    return status;
}

void stampDate(WeekTable &table, QDate today)
{
    const YearWeek week = DateUtil::getYearWeek(today);
    table.year = week.year;
    table.week = week.week;
    table.day = DateUtil::getWeekday(today);
}

QJsonObject fetchPayload(const WeekTable &table)
{
    return {{"year", table.year}, {"week", table.week}, {"checksum", table.checksum}};
}

void storeFetched(WeekTable &table, const QJsonObject &data)
{
    // What the answer lacks is cleared: it would be another week's.
    for (const auto fields : std::initializer_list<std::span<const Field>>{TARGETS, PROGRESS, REWARDS, COINS})
        for (const auto &[name, figure] : fields)
            table.*figure = Wire::number(data[name]);
    const QJsonValue success = data["user_success"];
    // A JSON true, 1 and "1" all count as granted; toBool gives false for anything that is not a
    // boolean.
    table.user_success = success.toBool() || Wire::number(success) == 1;
    table.user_login = Wire::text(data["user_login"], Wire::Longest::DAY_MARKS);
    // It goes back as it came, of whatever type, null too; one too long to be a tag counts as absent.
    const QJsonValue checksum = Wire::within(data["checksum"], Wire::Longest::TAG);
    table.checksum = checksum.isUndefined() ? WeekTable().checksum : checksum;
}

bool isCheckInDue(const WeekTable &table)
{
    // With "1100000" and day 2 the mark is "0", so a check-in is due. A day past the end gives an
    // empty text, and none is due.
    return table.user_login.mid(table.day, 1) == u"0";
}

QJsonObject checkInPayload(const WeekTable &table)
{
    QJsonArray days;
    for (const QChar mark : table.user_login)
        days.append(days.size() == table.day ? QString("1") : QString(mark));
    return {{"status", days}};
}

void storeCheckIn(WeekTable &table, const QJsonObject &data)
{
    const WeekTable::Figure before = table.total_zt;
    update(table, COINS, data);
    // The update clears no figure, so a known earlier total means that the new one is there too. A
    // rise from 120 to 130 shows the pop-up; an equal or lower total does not.
    if (!before || *before >= *table.total_zt) return;
    table.dailyNeedShow = true;
    table.dailyNeedShowBeforeCoin = before;
    table.dailyNeedShowAfterCoin = table.total_zt;
}

void prepareResults(WeekTable &table, WaitUpload &pending)
{
    // The exchange empties the temporary list, so a second call does not queue the same levels
    // twice.
    pending.EvaluationSuccess += std::exchange(pending.tempEvaluationSuccess, {});
    table.weeklyNeedShow = false;
    table.weeklyNeedShowBeforeCoin = table.weeklyNeedShowAfterCoin = table.total_zt;
}

QJsonArray resultsPayload(const WeekTable &table, const WaitUpload &pending)
{
    QJsonArray items;
    for (const EvaluationSuccessItem &item : pending.EvaluationSuccess) {
        if (weekOf(item) != weekOf(table)) continue;
        items.append(QJsonObject{{"levelID", item.levelID},
                                 {"date", item.date},
                                 {"year", item.year},
                                 {"week", item.week},
                                 {"score", item.score},
                                 {"fullstar", item.fullstar}});
    }
    return items;
}

StatusChange storeResults(WeekTable &table, WaitUpload &pending, const QJsonObject &data)
{
    // Taken before the update, or both statuses would be the same.
    const WeeklyTaskStatus before = taskStatus(table);
    if (update(table, PROGRESS, data)) table.weeklyNeedShow = true;
    // With the table at week 12, levels of weeks 11 and 12 leave the queue, and those of week 13
    // of the same year stay.
    pending.EvaluationSuccess.removeIf(
        [&](const EvaluationSuccessItem &item) { return weekOf(item) <= weekOf(table); });
    return {before, taskStatus(table)};
}

bool isRewardDue(const WeekTable &table, const WeeklyTaskStatus &status)
{
    return !table.user_success && status == u"111";
}

QJsonObject rewardPayload(const WeekTable &table)
{
    QJsonObject payload{{"year", table.year}, {"week", table.week}};
    if (table.reward_zt) payload["zt"] = *table.reward_zt;
    return payload;
}

void storeReward(WeekTable &table, const QJsonObject &data)
{
    update(table, COINS, data);
    // If the total was 200 at prepareResults and the answer brings 250, the pop-up's coins go from
    // 200 to 250; without a new total both stay at 200.
    table.weeklyNeedShowAfterCoin = table.total_zt;
    table.user_success = true;
}

} // namespace WeekRules
