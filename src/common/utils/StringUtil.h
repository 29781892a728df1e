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

bool isNullOrEmpty(const QString &s);
bool isNullOrWhiteSpace(const QString &s);
bool isBlankEmpty(const QString &s);
bool startWith(const QString &str, const QString &checkStr);
bool endWith(const QString &str, const QString &checkStr);
/// Whether the trimmed text is "true", in any case.
bool convertToBoolean(const QString &str);

/// Drops the blank lines at the start, but not the indent of the first line that holds something.
QString trimStartWrapline(const QString &s);
/// Drops the blank lines at the end, but not the spaces that end the last line that holds something.
QString trimEndWrapline(const QString &str);
/// Turns CR LF into LF.
QString removeExtraNewLine(QString str);
/// Reverses the 16-bit units.
QString reverse(QString str);
/// Removes a literal text: everywhere with the flag "g", else only where it first stands; "i" ignores case.
QString remove(QString str, const QString &deleteStr, const QString &regFlags = "g");
/// Removes the first occurrence of the text that stands from `startIndex` up to `endIndex`.
QString removeSlice(const QString &str, int startIndex, int endIndex);

} // namespace StringUtil
