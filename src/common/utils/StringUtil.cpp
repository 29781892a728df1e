#include "common/utils/StringUtil.h"

#include "common/utils/Value.h"

#include <QRegularExpression>

namespace StringUtil {
namespace {

bool isWhitespace(QChar c)
{
    return QStringView(u"\t\n\f\r ").contains(c);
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

} // namespace StringUtil
