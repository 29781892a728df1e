#include "school/rules/PupilCommands.h"

#include <QCryptographicHash>
#include <QJsonDocument>

#include <algorithm>

namespace {

constexpr int DAYS_PER_WEEK = 7;

struct Call {
    QJsonValue data;
    QString stamp;
    const WeeklyTerms &terms;
    PupilRecord &record;
};

QJsonObject answer(const QString &code, const QJsonValue &data = QJsonValue::Undefined)
{
    QJsonObject answer{{"resp_code", code}};
    answer.insert("resp_data", data);
    return answer;
}

QByteArray compact(const QJsonDocument &document)
{
    return document.toJson(QJsonDocument::Compact);
}

/// Record rows travel as a JSON text inside the JSON answer.
QJsonObject rowsAnswer(const QJsonArray &rows)
{
    return rows.isEmpty() ? answer("NO DATA") : answer("OK", QString::fromUtf8(compact(QJsonDocument(rows))));
}

template <void (PupilRecord::*add)(const QJsonArray &)>
QJsonObject postRows(const Call &call)
{
    (call.record.*add)(call.data.toArray());
    return answer("OK");
}

template <QJsonArray (PupilRecord::*rows)() const>
QJsonObject getRows(const Call &call)
{
    return rowsAnswer((call.record.*rows)());
}

QJsonObject postUsageTime(const Call &call)
{
    call.record.addUsageRows(call.data.toArray(), call.stamp);
    return answer("OK");
}

QString weekName(const QJsonValue &dated)
{
    return QString("%1-%2").arg(dated["year"].toInt()).arg(dated["week"].toInt(), 2, 10, QChar('0'));
}

QJsonObject progressOf(const PupilWeek &week)
{
    return {{"user_level", week.levels()}, {"user_score", week.score()}, {"user_star", week.stars()}};
}

QJsonObject coinsAnswer(const PupilRecord &record, const PupilWeek &week)
{
    return answer("OK", QJsonObject{{"total_zt", record.coins()}, {"session_zt", week.coins}});
}

QJsonObject getWeekTable(const Call &call)
{
    call.record.openWeek = weekName(call.data);
    const PupilWeek week = call.record.weeks.value(call.record.openWeek);

    QJsonObject table = progressOf(week);
    table["max_level"] = call.terms.levels;
    table["max_score"] = call.terms.score;
    table["max_star"] = call.terms.stars;
    table["login_zt"] = call.terms.checkInCoins;
    table["reward_zt"] = call.terms.rewardCoins;
    table["user_login"] = week.checkIns;
    table["user_success"] = week.rewarded;
    table["total_zt"] = call.record.coins();
    table["session_zt"] = week.coins;

    const QByteArray content = call.record.openWeek.toUtf8() + compact(QJsonDocument(table));
    const QString checksum = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
    if (call.data["checksum"] == checksum) return answer("NO DATA");
    table["checksum"] = checksum;
    return answer("OK", table);
}

QJsonObject checkIn(const Call &call)
{
    const QJsonArray days = call.data["status"].toArray();
    if (days.size() != DAYS_PER_WEEK || call.record.openWeek.isEmpty()) return answer("ERROR");

    PupilWeek &week = call.record.weeks[call.record.openWeek];
    for (int day = 0; day < DAYS_PER_WEEK; ++day) {
        if (days[day] != "1" || week.checkIns[day] == '1') continue;
        week.checkIns[day] = '1';
        week.coins += call.terms.checkInCoins;
    }
    return coinsAnswer(call.record, week);
}

QJsonObject updateWeekTask(const Call &call)
{
    const QJsonArray plays = call.data.toArray();
    for (const QJsonValue play : plays)
        call.record.weeks[weekName(play)].addPlay(play.toObject());
    return answer("OK", progressOf(call.record.weeks[weekName(plays.last())]));
}

/// The amount that the game names is not trusted: the school pays its own reward, once.
QJsonObject finishWeekTask(const Call &call)
{
    PupilWeek &week = call.record.weeks[weekName(call.data)];
    const WeeklyTerms &terms = call.terms;
    if (week.levels() < terms.levels || week.score() < terms.score || week.stars() < terms.stars)
        return answer("NO DATA");
    if (!std::exchange(week.rewarded, true)) week.coins += terms.rewardCoins;
    return coinsAnswer(call.record, week);
}

enum class Payload { Object, Rows };

struct Command {
    QByteArray method;
    QString resource;
    QString type;
    QJsonObject (*run)(const Call &);
    Payload payload = Payload::Object;
    /// The fields that the payload, or each of its rows, must have.
    QMap<QString, QJsonValue::Type> fields = {};
};

const QList<Command> &commands()
{
    using enum Payload;
    constexpr auto NUMBER = QJsonValue::Double, TEXT = QJsonValue::String, LIST = QJsonValue::Array,
                   FLAG = QJsonValue::Bool;
    // clang-format off
    static const QList<Command> all{
        {"GET", "UsageRecord", "LevelOverview", getRows<&PupilRecord::overviewRows>},
        {"GET", "UsageRecord", "LevelDetail", getRows<&PupilRecord::detailRows>},
        {"POST", "UsageRecord", "LevelOverview", postRows<&PupilRecord::addOverviewRows>, Rows,
            {{"level_indx", NUMBER}, {"level_data", NUMBER}}},
        {"POST", "UsageRecord", "LevelDetail", postRows<&PupilRecord::addDetailRows>, Rows,
            {{"level_indx", NUMBER}, {"game_indx", NUMBER}, {"score", NUMBER}, {"rate", NUMBER}}},
        {"POST", "UsageHistory", "", postRows<&PupilRecord::addHistoryRows>, Rows,
            {{"level_indx", NUMBER}, {"game_indx", NUMBER}, {"time", NUMBER}, {"date", TEXT}, {"correct", LIST},
             {"wrong", LIST}, {"rate", NUMBER}}},
        {"POST", "UsageTime", "", postUsageTime, Rows, {{"date", TEXT}, {"sec", NUMBER}}},
        {"POST", "Task", "getWeekTable", getWeekTable, Object, {{"year", NUMBER}, {"week", NUMBER}}},
        {"POST", "Task", "login", checkIn, Object, {{"status", LIST}}},
        {"POST", "Task", "updateWeekTask", updateWeekTask, Rows,
            {{"levelID", TEXT}, {"date", TEXT}, {"year", NUMBER}, {"week", NUMBER}, {"score", TEXT},
             {"fullstar", FLAG}}},
        {"POST", "Task", "finishWeekTask", finishWeekTask, Object, {{"year", NUMBER}, {"week", NUMBER}}},
    };
    // clang-format on
    return all;
}

bool fits(const Command &command, const QJsonValue &data)
{
    const auto hasFields = [&](const QJsonValue &object) {
        return std::ranges::all_of(command.fields.keys(),
                                   [&](const QString &name) { return object[name].type() == command.fields[name]; });
    };
    if (command.payload != Payload::Rows) return hasFields(data);
    const QJsonArray rows = data.toArray();
    return !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), hasFields);
}

} // namespace

std::optional<QJsonObject> PupilCommands::run(const QByteArray &method, const QString &resource, const Form &form,
                                              const WeeklyTerms &terms, PupilRecord &record)
{
    for (const Command &command : commands()) {
        if (command.method != method || command.resource != resource || command.type != form["type"]) continue;

        const QJsonDocument payload = QJsonDocument::fromJson(form["data"].toUtf8());
        const QJsonValue data = payload.isArray() ? QJsonValue(payload.array()) : QJsonValue(payload.object());
        if (form["t"].isEmpty() || !fits(command, data)) return answer("ERROR");
        return command.run({data, form["t"], terms, record});
    }
    return std::nullopt;
}
