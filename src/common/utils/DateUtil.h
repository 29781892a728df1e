#pragma once

#include <QDateTime>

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

} // namespace DateUtil
