/*
 * Reads, prints and compares dynamic values by one set of conversion rules. `kind` sorts the many
 * storage types of a variant into a few kinds, and the other functions choose their rule by that
 * kind. `integer` and `looselyEqual` build on `number`, and the text of a list calls back into
 * `text` for its elements. Nothing is kept between calls.
 */
#include "common/utils/Value.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Value {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Digits are written out from 1e-6 up to, but not including, 1e21; beyond that an exponent is
// used. Zero leaves early, which also turns -0 into "0". Qt writes 0.0000001 as "1e-07", which
// becomes "1e-7".
QString numberText(double number)
{
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";

    const double magnitude = std::abs(number);
    if (magnitude >= 1e-6 && magnitude < 1e21) return QString::number(number, 'f', QLocale::FloatingPointShortest);
    // Qt pads the exponent to two digits.
    return QString::number(number, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}

// Absent elements leave an empty place, so 1, null, 2 gives "1,,2". Inner lists are joined by the
// same commas, so their bounds are lost.
QString listText(const QVariantList &list)
{
    QStringList texts;
    for (const QVariant &element : list)
        texts.append(element.isNull() ? QString() : text(element));
    return texts.join(',');
}

double textNumber(const QString &text)
{
    const QStringView digits = QStringView(text).trimmed();
    if (digits.isEmpty()) return 0;
    bool valid = false;
    const double number = digits.toDouble(&valid);
    // Qt also accepts "inf" and "nan" as numbers; here they count as junk.
    return valid && std::isfinite(number) ? number : NOT_A_NUMBER;
}

} // namespace

Kind kind(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: return Kind::Undefined;
    case QMetaType::Bool: return Kind::Boolean;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double: return Kind::Number;
    case QMetaType::QString: return Kind::Text;
    case QMetaType::QStringList:
    case QMetaType::QVariantList: return Kind::List;
    case QMetaType::QVariantHash:
    case QMetaType::QVariantMap: return Kind::Record;
    default: return value.isNull() ? Kind::Null : Kind::Object;
    }
}

bool isPrimitive(const QVariant &value)
{
    const Kind of = kind(value);
    return of == Kind::Boolean || of == Kind::Number || of == Kind::Text;
}

QString text(const QVariant &value)
{
    switch (kind(value)) {
    case Kind::Undefined: return "undefined";
    case Kind::Null: return "null";
    case Kind::Number: return numberText(value.toDouble());
    case Kind::List: return listText(value.toList());
    default: return value.toString();
    }
}

double number(const QVariant &value)
{
    switch (kind(value)) {
    case Kind::Null: return 0;
    case Kind::Boolean:
    case Kind::Number: return value.toDouble();
    case Kind::Text: return textNumber(value.toString());
    default: return NOT_A_NUMBER;
    }
}

int integer(const QVariant &value)
{
    using Limits = std::numeric_limits<int>;
    const double real = number(value);
    // Casting NaN or a real beyond the range of `int` is undefined, so NaN leaves first and the
    // clamp precedes the cast: 1e12 gives 2147483647, -3.7 gives -3.
    return std::isnan(real) ? 0 : static_cast<int>(std::clamp<double>(real, Limits::min(), Limits::max()));
}

bool truth(const QVariant &value)
{
    switch (kind(value)) {
    case Kind::Boolean:
    // NaN fails this comparison, so it needs no test of its own.
    case Kind::Number: return std::abs(value.toDouble()) > 0;
    case Kind::Text: return !value.toString().isEmpty();
    default: return !value.isNull();
    }
}

bool strictlyEqual(const QVariant &a, const QVariant &b)
{
    if (kind(a) != kind(b)) return false;
    // Variants compare reals fuzzily.
    return kind(a) == Kind::Number ? a.toDouble() == b.toDouble() : a == b;
}

bool looselyEqual(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (kind(a) == kind(b)) return strictlyEqual(a, b);
    // NaN equals nothing, so a junk text matches no number.
    return isPrimitive(a) && isPrimitive(b) && number(a) == number(b);
}

} // namespace Value
