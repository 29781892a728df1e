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

QDateTime monthsLater(const QDateTime &moment, int months)
{
    const QDateTime local = moment.toLocalTime();
    const QDate day = local.date();
    return {carriedDate(day.year(), day.month() + months, day.day()), local.time()};
}

QDateTime seenAt(const QDateTime &moment, int hoursAheadOfUtc)
{
    return moment.toOffsetFromUtc(hoursAheadOfUtc * (HOUR / SECOND));
}

/// The day that the first three dash-separated parts of a text name; invalid if they name none.
QDate leadingDay(const QString &str)
{
    static const QRegularExpression pattern(R"(^\s*(\d{4})[-/](\d\d?)[-/](\d\d?)\s*([-/]|$))");
    const auto match = pattern.match(str);
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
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

double getTimeZone(const QDateTime &baseDate)
{
    return std::chrono::duration<double>(baseDate.toLocalTime().offsetFromUtc()) / HOUR;
}

QString getGMTFormat(const QDateTime &source, int utc)
{
    const QString text = QLocale::c().toString(seenAt(source, utc), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    return utc == 0 ? text : text + QString::asprintf("%+03d00", utc);
}

QString converISOFormat(const QDateTime &source, int utc)
{
    return seenAt(source, utc).toString(Qt::ISODate);
}

bool isValidDate(const QString &str)
{
    return leadingDay(str).isValid();
}

std::optional<QDateTime> convertDateString(const QString &str, const QDateTime &now)
{
    const QDate day = leadingDay(str);
    if (!day.isValid()) return std::nullopt;
    return QDateTime(day, now.toLocalTime().time());
}

QDateTime addDaysByDateTime(const QDateTime &date, double addDay)
{
    return date.addMSecs(qRound64(addDay * DAY.count()));
}

QDateTime getDiffDate(const QDateTime &baseDate, int diff)
{
    return addDaysByDateTime(baseDate, diff);
}

QDateTime getNextDay(const QDateTime &currentDate)
{
    return getDiffDate(currentDate, 1);
}

QDateTime getLastDay(const QDateTime &currentDate)
{
    return getDiffDate(currentDate, -1);
}

QDateTime getNextMonth(const QDateTime &currentDate)
{
    return monthsLater(currentDate, 1);
}

QDateTime getLastMonth(const QDateTime &currentDate)
{
    return monthsLater(currentDate, -1);
}

QDateTime getDiffYear(const QDateTime &baseDate, int diff)
{
    return monthsLater(baseDate, 12 * diff);
}

QDateTime getNextYear(const QDateTime &currentDate)
{
    return getDiffYear(currentDate, 1);
}

QDateTime getLastYear(const QDateTime &currentDate)
{
    return getDiffYear(currentDate, -1);
}

QDateTime &getFirstDayOfMonth(QDateTime &currentDate)
{
    const QDateTime local = currentDate.toLocalTime();
    return currentDate = local.addDays(1 - local.date().day());
}

QDateTime &getLastDayOfMonth(QDateTime &currentDate)
{
    const QDateTime local = currentDate.toLocalTime();
    return currentDate = local.addDays(local.date().daysInMonth() - local.date().day());
}

QDateTime getDateForDay(const QDateTime &date, int selectDay, int firstDay)
{
    // Qt counts Sunday as 7, the end of its week; only a week that begins on Sunday has it as 0.
    const int dayOfWeek = date.toLocalTime().date().dayOfWeek();
    const int weekday = firstDay == 0 ? dayOfWeek % 7 : dayOfWeek;
    return getDiffDate(date, firstDay - weekday + std::min(selectDay, 6));
}

Span<QDateTime> getWeekStartAndEndDate(const QDateTime &selectDate, int startDay)
{
    if (!selectDate.isValid()) return {};
    const QDate first = getDateForDay(selectDate, 0, startDay).toLocalTime().date();
    return {first.startOfDay(), QDateTime(first.addDays(6), QTime(23, 59, 59))};
}

Span<QString> getWeekStartAndEndDate(const QDateTime &selectDate, int startDay, const QString &stringFormat)
{
    if (!selectDate.isValid()) return {};
    const auto [start, end] = getWeekStartAndEndDate(selectDate, startDay);
    return {getDateString(start, stringFormat), getDateString(end, stringFormat)};
}

} // namespace DateUtil
