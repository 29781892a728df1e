#include "school/rules/PupilRecord.h"

#include <algorithm>

namespace {

constexpr qsizetype USAGE_STAMPS_KEPT = 16;

void appendIfNew(QJsonArray &list, const QJsonValue &item)
{
    if (!list.contains(item)) list.append(item);
}

} // namespace

int PupilWeek::score() const
{
    int sum = 0;
    for (const QJsonValue play : plays)
        sum += play["score"].toString().toInt();
    return sum;
}

int PupilWeek::stars() const
{
    return int(
        std::count_if(plays.begin(), plays.end(), [](const QJsonValue &play) { return play["fullstar"].toBool(); }));
}

void PupilWeek::addPlay(const QJsonObject &play)
{
    appendIfNew(plays, play);
}

void PupilRecord::addOverviewRows(const QJsonArray &rows)
{
    for (const QJsonValue row : rows) {
        int &passed = passedLevels[row["level_indx"].toInt()];
        passed = std::max(passed, row["level_data"].toInt());
    }
}

void PupilRecord::addDetailRows(const QJsonArray &rows)
{
    for (const QJsonValue row : rows) {
        Best &best = bests[{row["level_indx"].toInt(), row["game_indx"].toInt()}];
        best.score = std::max(best.score, row["score"].toInt());
        best.rate = std::max(best.rate, row["rate"].toDouble());
    }
}

void PupilRecord::addHistoryRows(const QJsonArray &rows)
{
    for (const QJsonValue row : rows)
        appendIfNew(history, row);
}

void PupilRecord::addUsageRows(const QJsonArray &rows, const QString &stamp)
{
    if (recentUsageStamps.contains(stamp)) return;
    recentUsageStamps << stamp;
    if (recentUsageStamps.size() > USAGE_STAMPS_KEPT) recentUsageStamps.removeFirst();

    for (const QJsonValue row : rows)
        usageSeconds[row["date"].toString()] += row["sec"].toInt();
}

QJsonArray PupilRecord::overviewRows() const
{
    QJsonArray rows;
    for (const auto &[book, passed] : passedLevels.asKeyValueRange())
        rows << QJsonObject{{"level_indx", book}, {"level_data", passed}};
    return rows;
}

QJsonArray PupilRecord::detailRows() const
{
    QJsonArray rows;
    for (const auto &[level, best] : bests.asKeyValueRange())
        rows << QJsonObject{
            {"level_indx", level.first}, {"game_indx", level.second}, {"score", best.score}, {"rate", best.rate}};
    return rows;
}

int PupilRecord::coins() const
{
    int sum = 0;
    for (const PupilWeek &week : weeks)
        sum += week.coins;
    return sum;
}

QJsonObject PupilRecord::toJson() const
{
    QJsonObject usage;
    for (const auto &[date, seconds] : usageSeconds.asKeyValueRange())
        usage[date] = seconds;

    QJsonObject weeksByName;
    for (const auto &[name, week] : weeks.asKeyValueRange())
        weeksByName[name] = QJsonObject{
            {"checkIns", week.checkIns}, {"plays", week.plays}, {"rewarded", week.rewarded}, {"coins", week.coins}};

    return {{"overview", overviewRows()},
            {"detail", detailRows()},
            {"history", history},
            {"usage", usage},
            {"usageStamps", QJsonArray::fromStringList(recentUsageStamps)},
            {"weeks", weeksByName},
            {"openWeek", openWeek}};
}

PupilRecord PupilRecord::fromJson(const QJsonObject &json)
{
    PupilRecord record;
    record.addOverviewRows(json["overview"].toArray());
    record.addDetailRows(json["detail"].toArray());
    record.history = json["history"].toArray();
    record.recentUsageStamps = json["usageStamps"].toVariant().toStringList();
    record.openWeek = json["openWeek"].toString();

    const QJsonObject usage = json["usage"].toObject();
    for (const QString &date : usage.keys())
        record.usageSeconds[date] = usage[date].toInt();

    const QJsonObject weeksByName = json["weeks"].toObject();
    for (const QString &name : weeksByName.keys()) {
        const QJsonValue week = weeksByName[name];
        record.weeks[name] = {week["checkIns"].toString(), week["plays"].toArray(), week["rewarded"].toBool(),
                              week["coins"].toInt()};
    }
    return record;
}
