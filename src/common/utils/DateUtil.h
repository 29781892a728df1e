#pragma once

#include <QDateTime>

#include <chrono>
#include <compare>
#include <optional>

/// The week of the weekly tasks. `week` runs from 1 to 52.
struct YearWeek {
    int year = 0;
    int week = 0;

    auto operator<=>(const YearWeek &) const = default;
};

/// Writing and reading dates, always in the device's local time.
namespace DateUtil {

inline constexpr char DAY_FORMAT[] = "yyyy-MM-dd";
inline constexpr char DATE_TIME_FORMAT[] = "yyyy-MM-dd HH:mm:ss";

/// Writes a moment by a Unicode date pattern (letters y M d E H h m s a, text in single quotes), in US English.
QString getDateString(const QDateTime &source, const QString &format = "yyyy-MM-dd 'at' hh:mm:ssa");

/// The first "2021-3-7 9:05:03" in a text, slashes counting as dashes. A field out of its range carries over.
std::optional<QDateTime> convertDateTimeString(const QString &str);

/// The ISO 8601 week, except that week 53 joins week 1 of the next year, which then lasts 14 days.
YearWeek getYearWeek(QDate day);
/// The same for a text that begins "yyyy-MM-dd"; any other text gives year 0, week 0.
YearWeek getYearWeek(const QString &dateString);

/// The weekday as the week table counts it: Monday 0 to Sunday 6.
int getWeekday(QDate day);

inline constexpr std::chrono::milliseconds MILLISECOND{1};
inline constexpr auto SECOND = 1000 * MILLISECOND;
inline constexpr auto MINUTE = 60 * SECOND;
inline constexpr auto HOUR = 60 * MINUTE;
inline constexpr auto DAY = 24 * HOUR;
inline constexpr auto WEEK = 7 * DAY;

inline constexpr char CHINESE_DATE_FORMAT[] = "YYYY-MM-DD";
inline constexpr char CHINESE_DATETIME_FORMAT[] = "YYYY-MM-DD";

/// Hours that local time is ahead of UTC at that moment.
double getTimeZone(const QDateTime &baseDate);
/// The moment as seen `utc` hours ahead of UTC: "Sun, 07 Mar 2021 21:05:03 GMT+0800".
QString getGMTFormat(const QDateTime &source, int utc = 0);
/// The same in ISO 8601: "2021-03-07T21:05:03+08:00".
QString converISOFormat(const QDateTime &source, int utc = 0);

/// Whether the text is a day of the calendar, such as "2020-2-29" or "2020/02/29".
bool isValidDate(const QString &str);
/// That day, at the time of day of `now`.
std::optional<QDateTime> convertDateString(const QString &str, const QDateTime &now);

// A day here is 24 hours, also across a change to or from summer time.
QDateTime addDaysByDateTime(const QDateTime &date, double addDay);
QDateTime getDiffDate(const QDateTime &baseDate, int diff = 0);
QDateTime getNextDay(const QDateTime &currentDate);
QDateTime getLastDay(const QDateTime &currentDate);

// A day that the new month lacks carries over: a month after 31 January 2021 is 3 March.
QDateTime getNextMonth(const QDateTime &currentDate);
QDateTime getLastMonth(const QDateTime &currentDate);
QDateTime getDiffYear(const QDateTime &baseDate, int diff = 0);
QDateTime getNextYear(const QDateTime &currentDate);
QDateTime getLastYear(const QDateTime &currentDate);

// These two move the given date itself, keeping its time of day.
QDateTime &getFirstDayOfMonth(QDateTime &currentDate);
QDateTime &getLastDayOfMonth(QDateTime &currentDate);

/// Day `selectDay`, counted from 0, of the week of `date`. Weeks begin on `firstDay`: Sunday 0 to Saturday 6.
QDateTime getDateForDay(const QDateTime &date, int selectDay = 0, int firstDay = 0);

template <class Moment>
struct Span {
    Moment start;
    Moment end;
};

/// The first and the last second of the week of `selectDate`; both null if that is.
Span<QDateTime> getWeekStartAndEndDate(const QDateTime &selectDate, int startDay = 0);
/// The same, written by a pattern.
Span<QString> getWeekStartAndEndDate(const QDateTime &selectDate, int startDay, const QString &stringFormat);

} // namespace DateUtil
