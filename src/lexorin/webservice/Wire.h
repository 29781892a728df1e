#pragma once

#include <QJsonValue>

#include <optional>

/// Reading the server's JSON, in which an id, a tag or a figure may come as a number or as a text.
namespace Wire {

/// Any one JSON value, which need not be an object or an array. Undefined for what is not JSON.
QJsonValue parse(const QString &json);
/// Whether the JSON `json` holds at most `most` values, each object, array, member and item counted, without building
/// any of them. Counts what is not JSON too.
bool holdsAtMost(QByteArrayView json, qsizetype most);
bool holdsAtMost(QStringView json, qsizetype most);
QByteArray serialize(const QJsonValue &objectOrArray);

/// The most UTF-16 units that the texts of a field may have, from what its form allows with room to spare. A longer
/// text is as malformed as a value of the wrong type, so that nothing of it is kept, shown or sent back.
namespace Longest {
/// Sent back in a header with every request, in bytes of UTF-8. Servers commonly take 8 KiB for a request's line and
/// headers together; the game's other headers and the line of its longest request take well under the 1 KiB left.
inline constexpr qsizetype TOKEN = 7 << 10;
/// A pack's version tag, whose form is a CRC-32 and which names a marker file; and the week table's `checksum`, which
/// may be any JSON value, null too, and is bound by its JSON text when it is not a text.
inline constexpr qsizetype TAG = 128;
inline constexpr qsizetype URL = 4096;
/// The school's and the pupil's names.
inline constexpr qsizetype NAME = 256;
/// A number sent as a text: a double takes at most 24 characters in decimal.
inline constexpr qsizetype NUMBER = 32;
/// `user_login`: a mark for each day of the week, read by the day's place, with room for a school that sends a few
/// more.
inline constexpr qsizetype DAY_MARKS = 64;
} // namespace Longest

/// The most items that a list may have, from what a real school sends with room to spare. A longer list is as
/// malformed as one with an item of the wrong type; counting its values first builds none of them.
namespace Most {
/// A school's books, and so the rows of the overview read: a handful, nine in a school with a year of records.
inline constexpr qsizetype BOOKS = 1000;
/// The rows of the detail read, one for each level that the pupil has played: nine books of 18 levels make 162.
inline constexpr qsizetype DETAIL_ROWS = 10'000;
/// The values of one book or row, its fields and any that a school adds: the forms name at most six.
inline constexpr qsizetype VALUES_PER_ITEM = 16;
/// The values of a whole answer, whose only list outside a JSON text is the log-in's books.
inline constexpr qsizetype ANSWER_VALUES = VALUES_PER_ITEM * (BOOKS + 4);
} // namespace Most

bool isAbsent(const QJsonValue &value);
/// `text`, or empty when it is longer than `longest`.
QString within(const QString &text, qsizetype longest);
/// A text of at most `longest`, or a number in decimal; empty for anything else.
QString text(const QJsonValue &value, qsizetype longest);
/// `value` as it came if its form is short enough: a text of at most `longest`, or any other value whose compact JSON
/// text is; undefined otherwise.
QJsonValue within(const QJsonValue &value, qsizetype longest);
/// A number, or a text of at most `Longest::NUMBER` that reads as a finite one.
std::optional<double> number(const QJsonValue &value);
/// `number` without its fraction, unless it is negative or too large for an `int`.
std::optional<int> id(const QJsonValue &value);

} // namespace Wire
