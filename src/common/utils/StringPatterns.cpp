#include "common/utils/StringPatterns.h"

#include "common/utils/Value.h"

#include <QXmlStreamReader>

#include <cmath>

namespace StringUtil {
namespace {

/// Replaces each name in brackets that `valueOf` gives a defined value for.
QString fillBrackets(const QString &str, const QString &namePattern, const auto &valueOf)
{
    const QRegularExpression bracketed(QString(R"((?|\((%1)\)|\{(%1)\}|\[(%1)\]))").arg(namePattern));
    QString filled;
    qsizetype done = 0;
    for (const auto &match : bracketed.globalMatch(str)) {
        const QVariant value = valueOf(match.captured(1));
        if (!value.isValid()) continue;
        filled += str.sliced(done, match.capturedStart() - done) + Value::text(value);
        done = match.capturedEnd();
    }
    return filled + str.sliced(done);
}

/// The numbers of a text and the stretches between them.
QStringList splitAtNumbers(const QString &text)
{
    static const QRegularExpression piece(R"((?s)([-+]?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)|(?:(?!(?1)).)+)");
    return getMatch(text, piece);
}

} // namespace

QList<TypeMatch> createTypeMatch(const QString &str, const QRegularExpression &reg, const QString &titleName)
{
    QList<TypeMatch> matches;
    for (const auto &match : reg.globalMatch(str)) {
        if (match.capturedLength() == 0) break;
        matches.append({match.capturedStart(), match.captured(), titleName});
    }
    return matches;
}

QStringList getMatch(const QString &str, const QRegularExpression &reg)
{
    QStringList texts;
    for (const TypeMatch &match : createTypeMatch(str, reg))
        texts.append(match.content);
    return texts;
}

QStringList matchRecursive(const QString &str, const QString &start, const QString &end, bool useRegStyle)
{
    if (start == end) return {};
    const auto pattern = [&](const QString &text) { return useRegStyle ? text : QRegularExpression::escape(text); };
    const QRegularExpression bracket("(" + pattern(start) + ")|(?:" + pattern(end) + ")");

    QList<qsizetype> opened;
    QMap<qsizetype, QString> enclosed;
    for (const auto &match : bracket.globalMatch(str)) {
        if (match.hasCaptured(1)) {
            opened.append(match.capturedEnd());
        } else if (!opened.isEmpty()) {
            const qsizetype from = opened.takeLast();
            enclosed.removeIf([&](const auto &pair) { return pair.key() > from; });
            enclosed.insert(from, str.sliced(from, match.capturedStart() - from));
        }
    }
    return enclosed.values();
}

QString replaceString(const QString &str, const QVariantMap &record)
{
    return fillBrackets(str, "[A-Za-z]+", [&](const QString &name) { return record.value(name); });
}

QString replaceString(const QString &str, const QVariantList &values)
{
    return fillBrackets(str, "[0-9]+", [&](const QString &index) { return values.value(Value::integer(index)); });
}

bool isEngWord(const QString &word)
{
    static const QRegularExpression letters(R"(\A[A-Za-z]+\z)");
    return word.contains(letters);
}

bool isChineseWord(const QString &str)
{
    static const QRegularExpression ideograph(R"([\x{4E00}-\x{9FA5}])");
    return str.contains(ideograph);
}

bool isNum(const QString &str)
{
    static const QRegularExpression number(R"(\A[-+]?\d*(\.\d+)?([eE][-+]?\d+)?\z)");
    return !str.isEmpty() && str.contains(number);
}

bool hasNum(const QString &str)
{
    static const QRegularExpression digit(R"(\d)");
    return str.contains(digit);
}

QString filterStringNumber(QString str)
{
    static const QRegularExpression other(R"([^\d.])");
    str.remove(other);
    const qsizetype afterPoint = str.indexOf('.') + 1;
    return str.first(afterPoint) + str.sliced(afterPoint).remove('.');
}

int alphaNumericSort(const QString &a, const QString &b)
{
    const QStringList piecesA = splitAtNumbers(a);
    const QStringList piecesB = splitAtNumbers(b);
    const auto [pieceA, pieceB] = std::ranges::mismatch(piecesA, piecesB);
    if (pieceA == piecesA.end() || pieceB == piecesB.end()) return static_cast<int>(piecesA.size() - piecesB.size());

    const double difference = Value::number(*pieceA) - Value::number(*pieceB);
    if (std::isnan(difference) || !hasNum(*pieceA) || !hasNum(*pieceB)) return *pieceA < *pieceB ? -1 : 1;
    return Value::integer(difference);
}

QString htmlDecode(QString s)
{
    // The ampersand comes last, so that "&amp;lt;" is decoded only once.
    static constexpr std::pair<const char *, char16_t> ENTITIES[] = {
        {"&lt;", u'<'},     {"&gt;", u'>'},     {"&trade;", u'™'}, {"&reg;", u'®'},   {"&copy;", u'©'},
        {"&euro;", u'€'},   {"&pound;", u'£'},  {"&mdash;", u'—'}, {"&ndash;", u'–'}, {"&hellip;", u'…'},
        {"&dagger;", u'†'}, {"&middot;", u'·'}, {"&micro;", u'µ'}, {"&laquo;", u'«'}, {"&raquo;", u'»'},
        {"&bull;", u'•'},   {"&deg;", u'°'},    {"&nbsp;", u' '},  {"&ldquo;", u'"'}, {"&rdquo;", u'"'},
        {"&quot;", u'"'},   {"&rsquo;", u'\''}, {"&amp;", u'&'}};
    for (const auto &[entity, character] : ENTITIES)
        s.replace(entity, QChar(character));
    return s;
}

QString escapeHtml(QString str)
{
    return str.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QString unescapeHtml(const QString &str)
{
    QXmlStreamReader reader("<text>" + str + "</text>");
    reader.readNextStartElement();
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    return reader.hasError() ? str : text;
}

QMap<QString, QString> getProperURLRequest(const QString &url)
{
    QMap<QString, QString> parts{{"url", url.section('?', 0, 0)}};
    for (const QString &field : url.section('?', 1).split('&', Qt::SkipEmptyParts))
        parts.insert(field.section('=', 0, 0), field.section('=', 1, 1));
    return parts;
}

} // namespace StringUtil
