#include "common/utils/StringUtil.h"

#include "common/utils/Value.h"

#include <QRegularExpression>

namespace StringUtil {
namespace {

bool isWhitespace(QChar c)
{
    return QStringView(u"\t\n\f\r ").contains(c);
}

bool isLineBreak(QChar c)
{
    return c == '\r' || c == '\n';
}

QString fillInOrder(QString str, const QVariantList &values)
{
    static const QRegularExpression placeholder(PATTERN_PRINTF);
    for (const QVariant &value : values) {
        const auto match = placeholder.match(str);
        if (!match.hasMatch()) break;
        str.replace(match.capturedStart(), match.capturedLength(), Value::text(value));
    }
    return str;
}

QString fillByName(QString str, const QVariantMap &record)
{
    for (const auto &[key, value] : record.asKeyValueRange())
        str.replace('{' + key + '}', Value::text(value), Qt::CaseInsensitive);
    return str;
}

QString padding(const QString &text, int width, const QString &fill)
{
    if (fill.isEmpty()) return {};
    return fill.repeated((width - text.size() + fill.size() - 1) / fill.size());
}

} // namespace

QString trim(const QString &s)
{
    return ltrim(rtrim(s));
}

QString ltrim(const QString &s)
{
    return s.sliced(std::find_if_not(s.begin(), s.end(), isWhitespace) - s.begin());
}

QString rtrim(const QString &s)
{
    return s.first(s.rend() - std::find_if_not(s.rbegin(), s.rend(), isWhitespace));
}

QString replace(const QString &str, const QString &replace, const QString &replaceWith)
{
    return str.split(replace, replace.isEmpty() ? Qt::SkipEmptyParts : Qt::KeepEmptyParts).join(replaceWith);
}

bool contain(const QString &str, const QString &subStr)
{
    return subStr.isEmpty() || str.contains(subStr);
}

QString vprintf(const QString &str, const QVariantList &arguments)
{
    const QVariant first = arguments.value(0);
    switch (Value::kind(first)) {
    case Value::Kind::Boolean:
    case Value::Kind::Number:
    case Value::Kind::Text: return fillInOrder(str, arguments);
    case Value::Kind::List: return fillInOrder(str, first.toList());
    case Value::Kind::Record: return fillByName(str, first.toMap());
    default: return str;
    }
}

QString convertFormatPrefixString(const QVariant &obj, int num, const QString &c)
{
    const QString text = Value::text(obj);
    return padding(text, num, c) + text;
}

QString convertFormatSuffixString(const QVariant &obj, int num, const QString &c)
{
    const QString text = Value::text(obj);
    return text + padding(text, num, c);
}

bool isNullOrEmpty(const QString &s)
{
    return s.isEmpty();
}

bool isNullOrWhiteSpace(const QString &s)
{
    return std::all_of(s.begin(), s.end(), isWhitespace);
}

bool isBlankEmpty(const QString &s)
{
    return isNullOrWhiteSpace(s);
}

bool startWith(const QString &str, const QString &checkStr)
{
    return checkStr.isEmpty() || str.startsWith(checkStr);
}

bool endWith(const QString &str, const QString &checkStr)
{
    return checkStr.isEmpty() || str.endsWith(checkStr);
}

bool convertToBoolean(const QString &str)
{
    return trim(str).compare(u"true", Qt::CaseInsensitive) == 0;
}

QString trimStartWrapline(const QString &s)
{
    const auto lastBreak = std::find_if(s.rbegin() + ltrim(s).size(), s.rend(), isLineBreak);
    return s.last(lastBreak - s.rbegin());
}

QString trimEndWrapline(const QString &str)
{
    const auto firstBreak = std::find_if(str.begin() + rtrim(str).size(), str.end(), isLineBreak);
    return str.first(firstBreak - str.begin());
}

QString removeExtraNewLine(QString str)
{
    return str.replace("\r\n", "\n");
}

QString reverse(QString str)
{
    std::reverse(str.begin(), str.end());
    return str;
}

QString remove(QString str, const QString &deleteStr, const QString &regFlags)
{
    const auto sensitivity = regFlags.contains('i') ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (regFlags.contains('g')) return str.remove(deleteStr, sensitivity);
    const qsizetype first = str.indexOf(deleteStr, 0, sensitivity);
    return first < 0 ? str : str.remove(first, deleteStr.size());
}

QString removeSlice(const QString &str, int startIndex, int endIndex)
{
    return remove(str, str.left(endIndex).mid(startIndex), "");
}

} // namespace StringUtil
