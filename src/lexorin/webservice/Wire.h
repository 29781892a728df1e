#pragma once

#include <QJsonValue>

#include <optional>

/// Reading the server's JSON, in which an id, a tag or a figure may come as a number or as a text.
namespace Wire {

/// Any one JSON value, which need not be an object or an array. Undefined for what is not JSON.
QJsonValue parse(const QString &json);
QByteArray serialize(const QJsonValue &objectOrArray);

bool isAbsent(const QJsonValue &value);
/// A text, or a number in decimal; empty for anything else.
QString text(const QJsonValue &value);
/// A number, or a text that reads as a finite one.
std::optional<double> number(const QJsonValue &value);
/// `number` without its fraction, unless it is negative or too large for an `int`.
std::optional<int> id(const QJsonValue &value);

} // namespace Wire
