/*
 * Converts a single value to the bytes of one row and back. `toJson` and `fromJson` choose a
 * branch by type at compile time and call themselves for nested fields and elements, while
 * `encode` and `decode` add the outer text form. A book's table goes to `TableRow` instead,
 * through overloads that win over the templates. Both directions must handle the same types in the
 * same way, or a stored value would not come back equal.
 */
#pragma once

// What one row of the store's file holds: a book's table packed, anything else as JSON text.

#include "lexorin/ini/store/Fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace RowValue {

// Each of these concepts rebuilds the container from its own member types and compares, so a type
// that lacks those members simply fails the test.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, QList<typename T::value_type>>;
template <class T>
concept Map = std::same_as<T, std::map<typename T::key_type, typename T::mapped_type>>;

template <class T>
QJsonValue toJson(const T &value)
{
    if constexpr (StoredRecord<T>) {
        QJsonObject object;
        forEachField<T>([&](QLatin1StringView name, auto member) { object.insert(name, toJson(value.*member)); });
        return object;
    } else if constexpr (Map<T>) {
        QJsonObject object;
        // JSON keys are text, so a level 12 is stored under "12" and turned back with `toInt`.
        // Only maps with numeric keys fit this branch.
        for (const auto &[key, item] : value)
            object.insert(QString::number(key), toJson(item));
        return object;
    } else if constexpr (List<T>) {
        QJsonArray array;
        for (const auto &item : value)
            array.append(toJson(item));
        return array;
    } else if constexpr (Optional<T>) {
        // An empty optional becomes null, which `fromJson` turns back into an empty one. A stored
        // 0 therefore stays distinct from an absent figure.
        return value ? toJson(*value) : QJsonValue();
    } else {
        return value;
    }
}

/// A field that `json` lacks keeps its default.
template <class T>
T fromJson(const QJsonValue &json)
{
    // Value initialization applies the record's own member defaults, which is what absent fields
    // fall back to.
    T value{};
    if constexpr (StoredRecord<T>) {
        const QJsonObject object = json.toObject();
        forEachField<T>([&]<class Value>(QLatin1StringView name, Value T::*member) {
            const QJsonValue field = object[name];
            // A raw `QJsonValue` is assigned even when undefined. Inserting an undefined value
            // leaves no key in the object, so absence is how that value is stored, and a default
            // such as "0" must not replace it.
            if (!field.isUndefined() || std::same_as<Value, QJsonValue>) value.*member = fromJson<Value>(field);
        });
    } else if constexpr (Map<T>) {
        const QJsonObject object = json.toObject();
        for (auto item = object.begin(); item != object.end(); ++item)
            value[item.key().toInt()] = fromJson<typename T::mapped_type>(*item);
    } else if constexpr (List<T>) {
        for (const QJsonValue item : json.toArray())
            value.append(fromJson<typename T::value_type>(item));
    } else if constexpr (Optional<T>) {
        if (!json.isNull()) value = fromJson<typename T::value_type>(json);
    } else if constexpr (std::same_as<T, QString>) {
        value = json.toString();
    } else if constexpr (std::same_as<T, bool>) {
        value = json.toBool();
    } else if constexpr (std::same_as<T, int>) {
        value = json.toInt();
    } else if constexpr (std::same_as<T, double>) {
        value = json.toDouble();
    } else {
        value = json;
    }
    return value;
}

// A JSON document cannot be a bare text or number, so each value passes through an array of one.

template <class T>
QByteArray encode(const T &value)
{
    const QByteArray array = QJsonDocument(QJsonArray() << toJson(value)).toJson(QJsonDocument::Compact);
    // Cuts off the two brackets: "[12.5]" has 6 bytes, and the 4 from position 1 are "12.5".
    return array.sliced(1, array.size() - 2);
}

/// False when the bytes are damaged.
template <class T>
bool decode(const QByteArray &bytes, T &value)
{
    const QJsonArray array = QJsonDocument::fromJson('[' + bytes + ']').array();
    // Bytes that do not parse give an empty array, as do empty bytes; "1,2" gives two elements.
    // All of these count as damage.
    if (array.size() != 1) return false;
    value = fromJson<T>(array.first());
    return true;
}

inline QByteArray encode(const QList<TableRow> &rows)
{
    return TableRow::pack(rows);
}

inline bool decode(const QByteArray &bytes, QList<TableRow> &rows)
{
    const auto unpacked = TableRow::unpack(bytes);
    // On failure `rows` keeps what it held, as the value does in the other `decode`.
    if (unpacked) rows = *unpacked;
    return unpacked.has_value();
}

} // namespace RowValue
