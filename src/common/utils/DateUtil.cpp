#include "common/utils/DateUtil.h"

#include "common/utils/StringUtil.h"

#include <QLocale>
#include <QRegularExpression>

namespace DateUtil {
namespace {

/// A month or day beyond its range carries into the next larger field.
QDate carriedDate(int year, int month, int day)
{
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

/// The text for one run of a repeated pattern character.
QString fieldText(const QDateTime &local, const QString &run)
{
    const int hour = local.time().hour();
    switch (run.front().unicode()) {
    case 'y':
    case 'M':
    case 'd':
    case 'H':
    case 'm':
    case 's': return QLocale::c().toString(local, run);
    case 'E': return QLocale::c().toString(local, run.size() < 4 ? u"ddd" : u"dddd");
    case 'h': return QString::number((hour + 11) % 12 + 1).rightJustified(run.size(), '0');
    case 'a': return hour < 12 ? "AM" : "PM";
    default: return run;
    }
}

} // namespace

QString getDateString(const QDateTime &source, const QString &format)
{
    static const QRegularExpression piece(R"((?s)'([^']*)'|(.)\2*)");
    const QDateTime local = source.toLocalTime();
    QString text;
    for (const auto &match : piece.globalMatch(format))
        text += match.hasCaptured(1) ? match.captured(1) : fieldText(local, match.captured());
    return text;
}

std::optional<QDateTime> convertDateTimeString(const QString &str)
{
    static const QRegularExpression pattern(R"((\d{4})-(\d\d?)-(\d\d?) (\d\d?):(\d\d?):(\d\d?))");
    const auto match = pattern.match(StringUtil::replace(str, "/", "-"));
    if (!match.hasMatch()) return std::nullopt;

    const auto field = [&](int index) { return match.capturedView(index).toInt(); };
    // The carry is worked out in UTC, where no hour is skipped or repeated.
    const QDateTime fields = carriedDate(field(1), field(2), field(3))
                                 .startOfDay(Qt::UTC)
                                 .addSecs((field(4) * 60 + field(5)) * 60 + field(6));
    if (!fields.isValid()) return std::nullopt;
    return QDateTime(fields.date(), fields.time());
}

YearWeek getYearWeek(QDate day)
{
    int year = 0;
    const int week = day.weekNumber(&year);
    return week == 53 ? YearWeek{year + 1, 1} : YearWeek{year, week};
}

YearWeek getYearWeek(const QString &dateString)
{
    const QStringView text(dateString);
    return getYearWeek(QDate(text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()));
}

int getWeekday(QDate day)
{
    return day.dayOfWeek() - Qt::Monday;
}

} // namespace DateUtil
