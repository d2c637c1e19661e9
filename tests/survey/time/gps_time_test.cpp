/*
 * Checks the conversions between GPS week and seconds and calendar dates or days of the year, in
 * both directions. The expected dates come from separate day-count arithmetic, which the sweeps
 * run over each day from 1980 to 2099 and each second of one week. Results are gathered into a
 * struct preset to -1 and mostly compared exactly, seconds included. The last tests pin leap days,
 * dates before the first week and the zeros and NaN that refused input gives.
 */
#include <zemmath/survey/time/gps_time.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

/// A civil date of the proleptic Gregorian calendar.
struct Date {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};

// The oracle: days from 1 January 1970 of a civil date and back, by the era algorithm.
std::int64_t daysFromCivil(Date date) {
    // January and February count towards the previous year, which puts the leap day at the end of
    // the counting year.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    // Integer division truncates towards zero, so negative years are shifted first to round down:
    // year -1 belongs to era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Gives the days before the month in a year that starts in March: 0 for March, (153 + 2) / 5 =
    // 31 for April, (306 + 2) / 5 = 61 for May.
    const std::int64_t doy =
        (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146097 days, and 719468 days lie between 1 March of year 0 and 1
    // January 1970.
    return era * 146097 + doe - 719468;
}

// Inverts daysFromCivil: it splits off the era, the year within it and the March-based month in
// turn.
Date civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, this gives
    // 146096 - 100 + 4 - 1 = 145999 and so year 399; without the last term it would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March, so 10 and 11 are January and February, which also move the year on by one
    // below.
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int32_t>(yoe + era * 400 + (month <= 2 ? 1 : 0)),
            static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
}

// Day 3657 after 1 January 1970; weeks are counted from here.
const std::int64_t kGpsEpoch = daysFromCivil({1980, 1, 6});

// The -1 defaults differ from the zeros of refused input, so a field that was never written cannot
// pass for either result.
struct Calendar {
    std::int32_t year = -1;
    std::int32_t month = -1;
    std::int32_t day = -1;
    std::int32_t hour = -1;
    std::int32_t minute = -1;
    double second = -1.0;
};

Calendar toDate(std::int32_t week, double seconds) {
    Calendar c;
    gpsTimeToDate(week, seconds, c.year, c.month, c.day, c.hour, c.minute, c.second);
    return c;
}

void expectDate(const Calendar& c, Date date, std::int32_t hour, std::int32_t minute,
                double second) {
    EXPECT_EQ(c.year, date.year);
    EXPECT_EQ(c.month, date.month);
    EXPECT_EQ(c.day, date.day);
    EXPECT_EQ(c.hour, hour);
    EXPECT_EQ(c.minute, minute);
    EXPECT_EQ(c.second, second);
}

TEST(GpsTime, Anchors) {
    expectDate(toDate(0, 0.0), {1980, 1, 6}, 0, 0, 0.0);
    // 2450 weeks and 518400 / 86400 = 6 days make 17156 days after the epoch.
    expectDate(toDate(2450, 518400.0), {2026, 12, 26}, 0, 0, 0.0);
    expectDate(toDate(1024, 0.0), {1999, 8, 22}, 0, 0, 0.0);
    expectDate(toDate(2048, 0.0), {2019, 4, 7}, 0, 0, 0.0);
    expectDate(toDate(3072, 0.0), {2038, 11, 21}, 0, 0, 0.0);
    // The 18 seconds stay in the result: no leap seconds are taken off on the way to the calendar.
    expectDate(toDate(1930, 18.0), {2017, 1, 1}, 0, 0, 18.0);
    EXPECT_EQ(gpsTimeToYear(2450, 518400.0), 2026);
    std::int32_t year = 0;
    std::int32_t dayOfYear = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    double second = 0.0;
    gpsTimeToDayOfYear(2450, 518400.0, year, dayOfYear, hour, minute, second);
    EXPECT_EQ(dayOfYear, 360);
    gpsTimeToDayOfYear(0, 0.0, year, dayOfYear, hour, minute, second);
    EXPECT_EQ(dayOfYear, 6);
    EXPECT_EQ(secondsPerJulianYear(), 365.25 * 86400.0);
}

// Date and time of day are split once, from whole seconds, so neither loses a digit or a day.
TEST(GpsTime, TimeOfDayDoesNotRoundIntoTheDate) {
    expectDate(toDate(2450, 519180.0), {2026, 12, 26}, 0, 13, 0.0);
    const Calendar late = toDate(2450, 518399.9999999);
    // The seconds are passed as their own expectation, so this checks only the date, hour and
    // minute; the next line checks them with a tolerance.
    expectDate(late, {2026, 12, 25}, 23, 59, late.second);
    EXPECT_NEAR(late.second, 59.9999999, 1e-9);
    // Negative seconds reach back into the week before: week 2451 starts on 27 December, and 18
    // seconds earlier is 23:59:42 on the 26th.
    expectDate(toDate(2451, -18.0), {2026, 12, 26}, 23, 59, 42.0);
    // Seconds past the end of the week carry on: 17.5 days after 20 December is noon on 6 January.
    expectDate(toDate(2450, 2.5 * 604800.0), {2027, 1, 6}, 12, 0, 0.0);

    std::int32_t week = 0;
    double seconds = 0.0;
    yearMonthDayToGpsTime(2026, 12, 26, 8, 24, 0.0, week, seconds);
    expectDate(toDate(week, seconds), {2026, 12, 26}, 8, 24, 0.0);
}

TEST(GpsTime, EveryDayFrom1980To2099BothWays) {
    for (std::int64_t days = kGpsEpoch; days <= daysFromCivil({2099, 12, 31}); ++days) {
        const Date date = civilFromDays(days);
        const std::int64_t sinceEpoch = days - kGpsEpoch;
        const auto week = static_cast<std::int32_t>(sinceEpoch / 7);
        // The extra 3600 puts each sample at 01:00, so the hour is checked along with the date.
        const auto seconds = static_cast<double>(sinceEpoch % 7 * 86400 + 3600);
        const Calendar c = toDate(week, seconds);
        ASSERT_TRUE(c.year == date.year && c.month == date.month && c.day == date.day &&
                    c.hour == 1 && c.minute == 0 && c.second == 0.0)
            << date.year << "-" << date.month << "-" << date.day;

        std::int32_t backWeek = -1;
        double backSeconds = -1.0;
        yearMonthDayToGpsTime(date.year, date.month, date.day, 1, 0, 0.0, backWeek, backSeconds);
        ASSERT_EQ(backWeek, week);
        ASSERT_EQ(backSeconds, seconds);

        std::int32_t dayOfYear = 0;
        const bool leap = leapYearDayOfYear(date.year, date.month, date.day, dayOfYear);
        // Division by four is enough in this range, since 2000 is a leap year and 2100 lies
        // outside.
        ASSERT_EQ(leap, date.year % 4 == 0);
        ASSERT_EQ(dayOfYear, days - daysFromCivil({date.year, 1, 1}) + 1);
        yearDayToGpsTime(date.year, dayOfYear, 1, 0, 0.0, backWeek, backSeconds);
        ASSERT_EQ(backWeek, week);
        ASSERT_EQ(backSeconds, seconds);
    }
}

TEST(GpsTime, EveryWholeSecondOfAWeekBothWays) {
    const std::int32_t week = 2086;
    for (std::int32_t s = 0; s < 604800; ++s) {
        const Calendar c = toDate(week, s);
        // Whole days come from integer division, so the date must change exactly at each multiple
        // of 86400.
        const Date date = civilFromDays(kGpsEpoch + 7 * week + s / 86400);
        ASSERT_TRUE(c.year == date.year && c.month == date.month && c.day == date.day &&
                    c.hour == s % 86400 / 3600 && c.minute == s % 3600 / 60 && c.second == s % 60)
            << s;
        std::int32_t backWeek = -1;
        double backSeconds = -1.0;
        yearMonthDayToGpsTime(c.year, c.month, c.day, c.hour, c.minute, c.second, backWeek,
                              backSeconds);
        ASSERT_EQ(backWeek, week);
        ASSERT_EQ(backSeconds, s);
    }
}

TEST(GpsTime, LeapDays) {
    std::int32_t dayOfYear = 0;
    EXPECT_TRUE(leapYearDayOfYear(2012, 2, 29, dayOfYear));
    // Day 60 is 29 February in a leap year and 1 March in any other, as the next case shows.
    EXPECT_EQ(dayOfYear, 60);
    EXPECT_FALSE(leapYearDayOfYear(2013, 3, 1, dayOfYear));
    EXPECT_EQ(dayOfYear, 60);
    std::int32_t week = 0;
    double seconds = 0.0;
    yearDayToGpsTime(2008, 366, 0, 0, 0.0, week, seconds);
    expectDate(toDate(week, seconds), {2008, 12, 31}, 0, 0, 0.0);
    // 2100 counts as a leap year.
    yearMonthDayToGpsTime(2100, 3, 1, 0, 0, 0.0, week, seconds);
    // One day before 1 March is therefore 29 February, a day the Gregorian oracle does not have;
    // the daily sweep ends in 2099, where both still agree.
    expectDate(toDate(week, seconds - 86400.0), {2100, 2, 29}, 0, 0, 0.0);
}

// Before the first GPS week the seconds are negative.
TEST(GpsTime, DatesBeforeWeekZero) {
    std::int32_t week = -1;
    double seconds = 0.0;
    yearMonthDayToGpsTime(1980, 1, 5, 12, 0, 0.0, week, seconds);
    // The week stays at 0 instead of going to -1; noon on the day before the epoch is -43200
    // seconds.
    EXPECT_EQ(week, 0);
    EXPECT_EQ(seconds, -43200.0);
    expectDate(toDate(week, seconds), {1980, 1, 5}, 12, 0, 0.0);
    // 1901 is still converted, while 1900 is refused in the cases further down.
    yearMonthDayToGpsTime(1901, 1, 1, 0, 0, 0.0, week, seconds);
    expectDate(toDate(week, seconds), {1901, 1, 1}, 0, 0, 0.0);
}

TEST(GpsTime, InvalidInputGivesZerosAndNaN) {
    // 5000 weeks are almost 96 years, which leads back before 1901.
    const Calendar early = toDate(-5000, 0.0);
    EXPECT_EQ(early.year, 0);
    EXPECT_EQ(early.month, 0);
    EXPECT_EQ(early.day, 0);
    EXPECT_EQ(early.hour, 0);
    EXPECT_EQ(early.minute, 0);
    EXPECT_TRUE(std::isnan(early.second));
    EXPECT_EQ(toDate(2000, std::nan("")).year, 0);
    // A finite count can also be too large to turn into whole seconds, and it is refused like NaN.
    EXPECT_EQ(toDate(2000, 1e300).year, 0);
    EXPECT_EQ(toDate(2000, INFINITY).month, 0);
    EXPECT_EQ(gpsTimeToYear(-5000, 0.0), 0);

    struct Case {
        std::int32_t year;
        std::int32_t month;
        double second;
    };
    const Case cases[] = {{2020, 0, 0.0}, {2020, 13, 0.0}, {1900, 6, 0.0}, {2020, 6, NAN}};
    for (const Case& c : cases) {
        std::int32_t week = -1;
        double seconds = 0.0;
        yearMonthDayToGpsTime(c.year, c.month, 1, 0, 0, c.second, week, seconds);
        EXPECT_EQ(week, 0);
        EXPECT_TRUE(std::isnan(seconds));
    }
    std::int32_t week = -1;
    double seconds = 0.0;
    yearDayToGpsTime(1900, 100, 0, 0, 0.0, week, seconds);
    EXPECT_EQ(week, 0);
    EXPECT_TRUE(std::isnan(seconds));
    // The largest 32-bit year must be refused as well, without overflowing on the way.
    yearDayToGpsTime(2147483647, 1, 0, 0, 0.0, week, seconds);
    EXPECT_EQ(week, 0);
    EXPECT_TRUE(std::isnan(seconds));
    std::int32_t dayOfYear = -1;
    leapYearDayOfYear(2020, 14, 1, dayOfYear);
    EXPECT_EQ(dayOfYear, 0);
}

} // namespace
} // namespace zem_math
