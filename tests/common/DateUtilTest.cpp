/*
 * Checks how dates are written, read, stepped and grouped into weeks. The fixture fixes the time
 * zone for the length of a test, so that local times and the jump to summer time come out the same
 * on every machine. Cases are mostly pairs of a result and its expected text, with "none" for a
 * moment that could not be read.
 */
#include "common/utils/DateUtil.h"
#include "support/Printers.h"

#include <ctime>

using namespace DateUtil;

namespace {

/// Runs in a zone that is behind UTC and has summer time (in 2021 from 14 March to 7 November).
class Dates : public testing::Test {
protected:
    // In this zone rule, M3.2.0 is the second Sunday of March and M11.1.0 the first Sunday of
    // November.
    Dates() { setZone("EST5EDT,M3.2.0,M11.1.0"); }
    ~Dates() override { setZone(_zoneBefore); }

    static QDateTime at(const QString &text) { return QDateTime::fromString(text, DATE_TIME_FORMAT); }
    static QString written(const std::optional<QDateTime> &moment)
    {
        return moment ? moment->toString(DATE_TIME_FORMAT) : "none";
    }

private:
    static void setZone(const QByteArray &zone)
    {
        // An empty value counts as unset, since `qgetenv` gives the same for both.
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        // Makes the C library take up the changed variable.
        tzset();
    }

    // Initialised before the constructor's body changes the zone, so it holds the outer value to
    // restore.
    QByteArray _zoneBefore = qgetenv("TZ");
};

} // namespace

TEST_F(Dates, AreWrittenInLocalTime)
{
    // At 5 hours behind UTC this is 21:05:03 on the day before, so a mix-up of zones shows in the
    // date too.
    const QDateTime evening(QDate(2021, 3, 8), QTime(2, 5, 3), Qt::UTC);
    const std::pair<QString, QString> cases[] = {
        {getDateString(evening, DAY_FORMAT), "2021-03-07"},
        {getDateString(evening, DATE_TIME_FORMAT), "2021-03-07 21:05:03"},
        {getDateString(evening), "2021-03-07 at 09:05:03PM"},
        {getDateString(at("2021-03-07 00:30:00"), "EEE d MMM, h:mm a"), "Sun 7 Mar, 12:30 AM"},
        {getGMTFormat(evening), "Mon, 08 Mar 2021 02:05:03 GMT"},
        {getGMTFormat(evening, -5), "Sun, 07 Mar 2021 21:05:03 GMT-0500"},
        {converISOFormat(evening, 8), "2021-03-08T10:05:03+08:00"},
    };
    for (const auto &[result, expected] : cases)
        EXPECT_EQ(result, expected);
    EXPECT_EQ(getTimeZone(evening), -5);
}

TEST_F(Dates, DateTimeIsFoundAnywhereAndCarriesOver)
{
    // Fields out of range carry over: in "2021-13-0 0:0:61" month 13 is January 2022, day 0 steps
    // back to 31 December 2021, and 61 seconds make 00:01:01. Noon on 14 March stays noon although
    // that day lacks an hour. A single space must part day and time.
    const std::pair<QString, QString> cases[] = {
        {"2021/3/7 9:05:03", "2021-03-07 09:05:03"},
        {"x2021-03-07 21:05:03.987", "2021-03-07 21:05:03"},
        {"2021-02-30 10:00:00", "2021-03-02 10:00:00"},
        {"2021-12-31 24:00:00", "2022-01-01 00:00:00"},
        {"2021-13-0 0:0:61", "2021-12-31 00:01:01"},
        {"2021-03-14 12:00:00", "2021-03-14 12:00:00"},
        {"2021-03-07T09:05:03", "none"},
        {"2021-03-07  09:05:03", "none"},
        {"21-03-07 09:05:03", "none"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(written(convertDateTimeString(text)), expected) << text;
}

TEST_F(Dates, DayAloneMustBeInTheCalendar)
{
    // Here the whole text must be a real day, without carrying over; the time of day comes from
    // the second argument.
    const std::pair<QString, QString> cases[] = {
        {"2020/2/29", "2020-02-29 16:20:00"}, {"2021-02-29", "none"}, {"x2021-02-03", "none"},
        {"2021-02-03 10:00", "none"},         {"", "none"},
    };
    for (const auto &[text, expected] : cases) {
        EXPECT_EQ(written(convertDateString(text, at("2025-03-12 16:20:00"))), expected) << text;
        EXPECT_EQ(isValidDate(text), expected != "none") << text;
    }
}

TEST_F(Dates, Week53JoinsWeek1OfTheNextYear)
{
    // Weeks begin on Monday as in ISO 8601, but its week 53 is counted as week 1 of the next year.
    // Week 1 of 2021 thus lasts 14 days, from 28 December to 10 January. Unreadable text gives {0,
    // 0}.
    const std::pair<QString, YearWeek> cases[] = {
        {"2019-12-29", {2019, 52}},         {"2019-12-30", {2020, 1}},  {"2020-12-27", {2020, 52}},
        {"2020-12-28", {2021, 1}},          {"2021-01-01", {2021, 1}},  {"2021-01-10", {2021, 1}},
        {"2021-01-11 08:00:00", {2021, 2}}, {"2022-01-01", {2021, 52}}, {"2026-12-28", {2027, 1}},
        {"2027-01-11", {2027, 2}},          {"soon", {0, 0}},
    };
    for (const auto &[day, week] : cases)
        EXPECT_EQ(getYearWeek(day), week) << day;
    EXPECT_EQ(getWeekday(QDate(2021, 1, 11)), 0);
}

TEST_F(Dates, StepsCarryOverAndDaysLast24Hours)
{
    QDateTime first = at("2020-02-10 08:00:00");
    QDateTime last = first;
    getFirstDayOfMonth(first);
    getLastDayOfMonth(last);
    // 29 February plus a year lands on 1 March, and 31 January plus a month on 3 March. A day is
    // 24 hours, so 08:00 before the change to summer time becomes 09:00.
    const std::pair<QDateTime, QString> cases[] = {
        {first, "2020-02-01 08:00:00"},
        {last, "2020-02-29 08:00:00"},
        {getNextYear(last), "2021-03-01 08:00:00"},
        {getNextMonth(at("2021-01-31 08:00:00")), "2021-03-03 08:00:00"},
        {getLastMonth(at("2021-01-31 08:00:00")), "2020-12-31 08:00:00"},
        {getNextDay(at("2021-03-13 08:00:00")), "2021-03-14 09:00:00"},
        {addDaysByDateTime(first, -0.25), "2020-02-01 02:00:00"},
    };
    for (const auto &[result, expected] : cases)
        EXPECT_EQ(written(result), expected);
}

TEST_F(Dates, SundayBeginsOrEndsItsWeek)
{
    struct Case {
        QString moment;
        int startDay;
        QString start, end;
    };
    // 7 February 2021 is a Sunday: it opens the week with start day 0 and closes it with 1. The
    // November week holds a day of 25 hours, yet still ends at 23:59:59.
    const Case cases[] = {
        {"2021-02-07 12:00:00", 0, "02-07 00:00:00", "02-13 23:59:59"},
        {"2021-02-07 12:00:00", 1, "02-01 00:00:00", "02-07 23:59:59"},
        {"2021-11-10 12:00:00", 0, "11-07 00:00:00", "11-13 23:59:59"},
        {"", 0, "", ""},
    };
    for (const auto &[moment, startDay, start, end] : cases) {
        const auto week = getWeekStartAndEndDate(at(moment), startDay, "MM-dd HH:mm:ss");
        EXPECT_EQ(week.start, start);
        EXPECT_EQ(week.end, end);
    }
}
