#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QVariant>

/// The side of `StringUtil` that recognises things in texts: numbers, words, brackets, markup and addresses.
namespace StringUtil {

struct TypeMatch {
    qsizetype index = 0;
    QString content;
    QString type;

    bool operator==(const TypeMatch &) const = default;
};

/// The matches in order, up to the first empty one, each with `titleName` as its type.
QList<TypeMatch> createTypeMatch(const QString &str, const QRegularExpression &reg, const QString &titleName = {});
/// The texts of those matches.
QStringList getMatch(const QString &str, const QRegularExpression &reg);
/// What the outermost balanced pairs of `start` and `end` enclose. With `useRegStyle` the two are patterns.
QStringList matchRecursive(const QString &str, const QString &start, const QString &end, bool useRegStyle = false);

/// Fills each "(name)", "{name}" and "[name]" that the record has a value for.
QString replaceString(const QString &str, const QVariantMap &record);
/// Fills each "(0)", "{1}" and "[2]" that the list has a value for.
QString replaceString(const QString &str, const QVariantList &values);

/// Whether the text is nothing but ASCII letters.
bool isEngWord(const QString &word);
/// Whether the text holds a Chinese character.
bool isChineseWord(const QString &str);
/// Whether the text is sign, digits, fraction and exponent, any but not all of which may be missing.
bool isNum(const QString &str);
bool hasNum(const QString &str);
/// Keeps the digits and the first point: "a1.2.3b" gives "1.23".
QString filterStringNumber(QString str);
/// Below, at or above 0 as `a` sorts before, with or after `b`. Numbers count by value: "U9" comes before "U10".
int alphaNumericSort(const QString &a, const QString &b);

/// Decodes the common named entities; curly quotes come out straight and the no-break space plain.
QString htmlDecode(QString s);
/// Writes &, < and > as entities.
QString escapeHtml(QString str);
/// The text that a piece of XML holds; anything that is not XML comes back as it is.
QString unescapeHtml(const QString &str);
/// An address taken apart, with nothing decoded: "url" is what precedes the query, the other keys are its fields.
QMap<QString, QString> getProperURLRequest(const QString &url);

} // namespace StringUtil
