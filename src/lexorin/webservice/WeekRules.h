#pragma once

#include "common/utils/DateUtil.h"
#include "lexorin/ini/WaitUpload.h"
#include "lexorin/ini/WeekTable.h"

#include <QJsonArray>
#include <QJsonObject>

/// What each step of a weekly job sends, and what its answer's `resp_data` does to the week table.
namespace WeekRules {

/// "0" or "1" for the tasks level, score and star. A task without a target or a progress is not met.
using WeeklyTaskStatus = QString;

struct StatusChange {
    WeeklyTaskStatus before;
    WeeklyTaskStatus after;
};

YearWeek weekOf(const WeekTable &table);
WeeklyTaskStatus taskStatus(const WeekTable &table);

void stampDate(WeekTable &table, QDate today);
QJsonObject fetchPayload(const WeekTable &table);
void storeFetched(WeekTable &table, const QJsonObject &data);

bool isCheckInDue(const WeekTable &table);
QJsonObject checkInPayload(const WeekTable &table);
void storeCheckIn(WeekTable &table, const QJsonObject &data);

/// Queues the newly played levels and resets what the weekly pop-up shows.
void prepareResults(WeekTable &table, WaitUpload &pending);
/// The queued levels of the table's week.
QJsonArray resultsPayload(const WeekTable &table, const WaitUpload &pending);
/// Also drops the queued levels of that week, which were sent, and of earlier weeks, which can no longer count.
StatusChange storeResults(WeekTable &table, WaitUpload &pending, const QJsonObject &data);

bool isRewardDue(const WeekTable &table, const WeeklyTaskStatus &status);
QJsonObject rewardPayload(const WeekTable &table);
/// Marks the reward granted on any accepted answer, which need not bring the new coin totals: a school that pays
/// on every claim would otherwise pay again at the next level.
void storeReward(WeekTable &table, const QJsonObject &data);

} // namespace WeekRules
