#pragma once

#include <QVariant>

/// Trimming, filling and searching texts. Whitespace is exactly tab, line feed, form feed, carriage return and space.
namespace StringUtil {

/// A placeholder: "{0}", "{name}", "{Total_2}".
inline constexpr char PATTERN_PRINTF[] = R"(\{[A-Za-z0-9_]+\})";

QString trim(const QString &s);
QString ltrim(const QString &s);
QString rtrim(const QString &s);

/// Replaces every occurrence, literally. An empty `replace` stands between every two characters.
QString replace(const QString &str, const QString &replace, const QString &replaceWith);
bool contain(const QString &str, const QString &subStr);

/// `printf` with its arguments in a list.
QString vprintf(const QString &str, const QVariantList &arguments);

/// Each value replaces the first placeholder left, whatever its name. A list as the first argument supplies the
/// values; a record fills the placeholders that name its keys, in any case.
template <class... Values>
QString printf(const QString &str, const Values &...values)
{
    return StringUtil::vprintf(str, QVariantList{QVariant(values)...});
}

/// The value's text with copies of `c` in front until it is at least `num` long: (7, 2, "0") gives "07".
QString convertFormatPrefixString(const QVariant &obj, int num, const QString &c);
QString convertFormatSuffixString(const QVariant &obj, int num, const QString &c);

} // namespace StringUtil
