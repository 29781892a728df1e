/*
 * Picks a fault, or none, for each request of a simulated run. faultFor() first repeats a fault
 * that is still lasting, then rolls against the current fault rate, and last draws one kind from a
 * weighted list that depends on whether a pack or an ordinary answer was asked for. Faults that
 * spoil contents start from the school's true reply and damage it. All choices come from the one
 * Dice, so the order and number of draws decide how a seed plays out.
 */
#include "simulation/BadNetwork.h"

#include "support/TestBook.h"
#include "support/ZipBytes.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Listed twice, 0.1 comes up two times in five. At 0.0 no new fault hits an ordinary request,
// though packs keep their own rate.
constexpr std::array FAULT_RATES{0.0, 0.03, 0.1, 0.1, 0.3};
constexpr std::array ERROR_STATUSES{200, 302, 401, 403, 404, 500, 502, 503};
constexpr std::array REFUSALS{"FAILED", "ERROR", "DISABLE"};
constexpr std::array TOKEN_ERRORS{"TOKEN EXPIRE", "NO TOKEN", "TOKEN ERROR"};
constexpr std::array NO_ANSWERS{"", "null", "[]", "{}", "42", "\xff\xfe{", R"({"resp_code":"BUSY"})"};
constexpr std::array APP_LINKS{"", "https://store.test/lexorin", "file:///bin/sh"};

} // namespace

BadNetwork::BadNetwork(Dice &dice, Diary &diary, FakeNetwork::Responder school, QString outside)
    : _dice(dice), _diary(diary), _school(std::move(school)), _outside(std::move(outside))
{
    // This draw is the first that the network takes, so a seed also settles the weather at the
    // start.
    changeWeather();
}

void BadNetwork::changeWeather()
{
    _faultRate = _dice.oneOf(FAULT_RATES);
}

std::optional<Fault> BadNetwork::faultFor(const SentRequest &request)
{
    // A lasting fault hits whatever request comes next, packs included, and takes no draw. The
    // stored fault is read only while the count is above zero, and it is set together with the
    // count.
    if (_lastsFor > 0) {
        --_lastsFor;
        _diary.note("fault lasts");
        return _lasting;
    }
    const bool isPack = request.command == SentRequest::DOWNLOAD;
    // Packs are few, and would otherwise hardly ever be hit.
    if (!_dice.chance(isPack ? 0.2 : _faultRate)) return std::nullopt;

    // The weights of both lists add up: 15 for transport and 23 for answers make 38, so a mangled
    // answer is drawn 12 times in 38. Building the lists draws nothing and does not ask the
    // school; that is left to make() of the chosen kind.
    const Kind kind = _dice.weighted(transportFaults() + (isPack ? packFaults(request) : answerFaults(request)));
    _diary.note(QString("fault ") + kind.name, request.command);
    // Some kinds refer to the request by reference, so make() has to run before this call returns.
    const Fault fault = kind.make();
    // Only a fault that keeps the reply from arriving whole can last. It then also meets the next
    // 2 to 6 requests.
    if (fault.delivery != Fault::Delivery::Whole && _dice.chance(0.4)) {
        _lasting = fault;
        _lastsFor = _dice.between(2, 6);
    }
    return fault;
}

QList<BadNetwork::Kind> BadNetwork::transportFaults()
{
    return {{"refusal", 2, Fault::refusal},
            {"silence", 2, Fault::silence},
            {"lost answer", 3, Fault::lostAnswer},
            {"stalled body", 2, Fault::stalledBody},
            {"cut body", 2, Fault::cutBody},
            {"late answer", 2, [this] { return Fault::late(_dice.upTo(8s)); }},
            {"HTML page", 2, [this] { return Fault::htmlPage(_dice.oneOf(ERROR_STATUSES)); }}};
}

QList<BadNetwork::Kind> BadNetwork::answerFaults(const SentRequest &request)
{
    const auto mangledAnswer = [this, &request] {
        const QJsonObject answer = QJsonDocument::fromJson(_school(request).body).object();
        // A reply that is no JSON object counts as an empty one and comes out as an empty object.
        return Fault{.reply = Reply::json(mangled(answer).toObject())};
    };
    return {{"pupil refused", 3, [this] { return Fault::code(_dice.oneOf(REFUSALS)); }},
            {"token refused", 3, [this] { return Fault::code(_dice.oneOf(TOKEN_ERRORS)); }},
            {"old version", 1,
             [this] {
                 return Fault::code("VER OLD", {{"app_link", _dice.oneOf(APP_LINKS)}});
             }},
            {"no data", 1, [] { return Fault::code("NO DATA"); }},
            {"no known code", 2, [this] { return Fault::body(_dice.oneOf(NO_ANSWERS)); }},
            {"truncated answer", 1, [this, &request] { return Fault::body(truncated(_school(request).body)); }},
            {"mangled answer", 12, mangledAnswer}};
}

QList<BadNetwork::Kind> BadNetwork::packFaults(const SentRequest &request)
{
    return {{"truncated pack", 3, [this, &request] { return Fault::body(truncated(_school(request).body)); }},
            {"flipped bit in pack", 3, [this, &request] { return Fault::body(flipped(_school(request).body)); }},
            {"hostile pack", 4, [this] { return Fault::body(hostilePack()); }},
            {"corrupt table", 4, [this] { return Fault::body(packWithCorruptTable()); }}};
}

QByteArray BadNetwork::truncated(const QByteArray &bytes)
{
    // At most 99 percent are kept, rounded down, so bytes that are not empty lose at least one: of
    // 10, at most 9 remain.
    return bytes.left(bytes.size() * _dice.between(0, 99) / 100);
}

QByteArray BadNetwork::flipped(QByteArray bytes)
{
    if (bytes.isEmpty()) return bytes;
    char &byte = bytes[_dice.between(0, int(bytes.size()) - 1)];
    // The shift binds tighter than the exclusive or, so exactly one of the eight bits changes.
    byte = char(byte ^ 1 << _dice.between(0, 7));
    return bytes;
}

// One member, at any depth, is dropped or replaced by junk.
QJsonValue BadNetwork::mangled(const QJsonValue &value)
{
    const auto spoil = [this](const QJsonValue &member) {
        const QJsonArray junk{
            QJsonValue::Null,     true,         -1,           0, 1e300, "", "junk", "[{}]", "[1", "../../../escaped",
            "file://" + _outside, QJsonArray(), QJsonObject()};
        // Usually goes deeper into a member that has members of its own; otherwise the whole
        // member is spoilt. An empty object met on the way down comes back as an empty array.
        if ((member.isObject() || member.isArray()) && _dice.chance(0.8)) return mangled(member);
        // Inserting an undefined value into a JSON object removes the key, which is how a member
        // is dropped.
        return _dice.chance(0.3) ? QJsonValue(QJsonValue::Undefined) : junk.at(_dice.between(0, int(junk.size()) - 1));
    };
    if (QJsonObject object = value.toObject(); !object.isEmpty()) {
        const QString key = _dice.oneOf(object.keys());
        object.insert(key, spoil(object.value(key)));
        return object;
    }
    QJsonArray array = value.toArray();
    // The chosen element is taken out before its spoilt form is appended, so it moves to the end
    // and those behind it move up.
    if (!array.isEmpty()) array.append(spoil(array.takeAt(_dice.between(0, int(array.size()) - 1))));
    return array;
}

QByteArray BadNetwork::hostilePack()
{
    // A media pack is unzipped two folders below the storage folder, a table pack three.
    const QStringList names{"../../../escaped", "../../../../escaped", "U1/../../../../../escaped/",
                            _outside + "/escaped"};
    // The hostile name comes second, behind a proper entry, so looking at the first entry alone
    // does not reveal it.
    return zipBytes({{"U1/harmless", "harmless"}, {_dice.oneOf(names), {}}});
}

QByteArray BadNetwork::packWithCorruptTable()
{
    TestBook book;
    const QString table = _dice.oneOf(book.tables.keys());
    // The table is cut before it is packed, so the damage lies in the table's text and not in the
    // archive around it.
    book.rawTables[table] = truncated(book.json(table));
    return book.tablePack();
}
