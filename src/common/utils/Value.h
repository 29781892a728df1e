#pragma once

#include <QVariant>

/// Dynamic values, as table cells and server answers hold them: an invalid variant is undefined, `nullptr` is null,
/// and the rest are booleans, numbers, texts, lists and records.
namespace Value {

enum class Kind { Undefined, Null, Boolean, Number, Text, List, Record, Object };

Kind kind(const QVariant &value);
/// True for a boolean, a number or a text.
bool isPrimitive(const QVariant &value);

/// A number gives the shortest text that reads back as it ("12", "45.300000000000004", "1e+21"), a list its
/// elements joined by commas, and the absent values "null" and "undefined".
QString text(const QVariant &value);

/// A text is read as a decimal number: blank gives 0 and junk NaN. Null is 0, undefined NaN, a boolean 0 or 1.
double number(const QVariant &value);

/// `number` cut toward zero and held within the range of `int`; NaN gives 0.
int integer(const QVariant &value);

/// False for the absent values, false, 0, NaN and the empty text; true for all else, empty lists included.
bool truth(const QVariant &value);

/// Of one kind and equal, with no conversion. Lists and records are values here, so they compare by content.
bool strictlyEqual(const QVariant &a, const QVariant &b);

/// Also equates null with undefined, and a number with a text or boolean that reads as it: "012" equals 12,
/// but not "12".
bool looselyEqual(const QVariant &a, const QVariant &b);

} // namespace Value
