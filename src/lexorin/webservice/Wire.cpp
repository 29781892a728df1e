/*
 * Reads and writes JSON with bounds on what comes in. Counting values needs no parsing, so a
 * caller can turn a body away before anything is built from it. The readers take a value of
 * whatever type and give an empty or absent result, not an error, for one that is unsuitable or
 * too long.
 */
#include "lexorin/webservice/Wire.h"

#include "common/utils/Value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace Wire {
namespace {

template <class Text>
bool countsAtMost(Text json, qsizetype most)
{
    // Starts with the top value; each comma or opening bracket outside a string adds one. "[1,2]"
    // counts 3, the array and its two numbers. "{}" counts 2, so for valid JSON the result may be
    // too high but not too low.
    qsizetype values = 1;
    bool inString = false;
    for (qsizetype at = 0; at < json.size(); ++at) {
        const auto unit = json[at];
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (unit == '\\')
                ++at;
            else if (unit == '"')
                inString = false;
        } else if (unit == '"') {
            inString = true;
        } else if ((unit == ',' || unit == '[' || unit == '{') && ++values > most) {
            return false;
        }
    }
    return true;
}

} // namespace

QJsonValue parse(const QString &json)
{
    // Qt reads only objects and arrays at the top level.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + json.toUtf8() + ']').array();
    // Broken text gives an empty array and "1,2" gives two elements, so both come out undefined.
    return wrapped.size() == 1 ? wrapped.first() : QJsonValue(QJsonValue::Undefined);
}

bool holdsAtMost(QByteArrayView json, qsizetype most)
{
    return countsAtMost(json, most);
}

bool holdsAtMost(QStringView json, qsizetype most)
{
    return countsAtMost(json, most);
}

QByteArray serialize(const QJsonValue &objectOrArray)
{
    const QJsonDocument document =
        objectOrArray.isArray() ? QJsonDocument(objectOrArray.toArray()) : QJsonDocument(objectOrArray.toObject());
    return document.toJson(QJsonDocument::Compact);
}

bool isAbsent(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

QString within(const QString &text, qsizetype longest)
{
    return text.size() > longest ? QString() : text;
}

QJsonValue within(const QJsonValue &value, qsizetype longest)
{
    if (value.isString()) return value.toString().size() <= longest ? value : QJsonValue(QJsonValue::Undefined);
    // Qt writes only objects and arrays at the top level; the brackets of the wrapping array are not the value's.
    const qsizetype length = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).size() - 2;
    return length <= longest ? value : QJsonValue(QJsonValue::Undefined);
}

QString text(const QJsonValue &value, qsizetype longest)
{
    return value.isDouble() ? Value::text(value.toDouble()) : within(value.toString(), longest);
}

std::optional<double> number(const QJsonValue &value)
{
    if (value.isDouble()) return value.toDouble();
    bool isNumber = false;
    // Takes "12" as 12. An empty text is no number, and Qt also reads "inf" and "nan", which the
    // next line turns away.
    const double result = within(value.toString(), Longest::NUMBER).toDouble(&isNumber);
    return isNumber && std::isfinite(result) ? std::optional(result) : std::nullopt;
}

std::optional<int> id(const QJsonValue &value)
{
    const auto result = number(value);
    // Checked before the cast, which is undefined beyond the range of int; 7.9 passes and becomes
    // 7.
    if (!result || *result < 0 || *result > std::numeric_limits<int>::max()) return std::nullopt;
    return int(*result);
}

} // namespace Wire
