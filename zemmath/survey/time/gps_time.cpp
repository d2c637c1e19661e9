#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/time/gps_time.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace zem_math {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kDaysPerWeek = 7;
constexpr std::int64_t kDaysPerCycle = 1461; ///< Four years, one of them a leap year.
constexpr std::int64_t kDaysPerYear = 365;
constexpr std::int32_t kFirstYear = 1901;
/// The modified Julian days of 6 January 1980, where GPS week 0 begins, and of 1 January 1901.
constexpr std::int64_t kGpsEpochMjd = 44244;
constexpr std::int64_t kFirstYearMjd = 15385;

/// Days before the first of each month, and the year's length; a row for common and leap years.
constexpr std::int32_t kMonthStarts[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
/// The factor that estimates the month from the day of the year.
constexpr double kMonthsPerDay = 0.032;

/// Larger day counts (in size) cannot be dates of a 32-bit year.
constexpr double kMostDays = 1e12;

bool isLeapYear(std::int64_t year) {
    return year % 4 == 0;
}

bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

/// A GPS time split into whole days from 1 January 1901 and seconds of the day in [0, 86400).
struct DayAndTime {
    bool valid = false;
    std::int64_t daysSince1901 = 0;
    double secondsOfDay = 0.0;
};

DayAndTime splitGpsTime(std::int32_t week, double secondsOfWeek) {
    DayAndTime split;
    if (!std::isfinite(secondsOfWeek)) {
        return split;
    }
    // The remainder is exact, and so is the whole number of days that it leaves.
    double secondsOfDay = std::fmod(secondsOfWeek, static_cast<double>(kSecondsPerDay));
    if (secondsOfDay < 0.0) {
        secondsOfDay += static_cast<double>(kSecondsPerDay);
    }
    double wholeDays = (secondsOfWeek - secondsOfDay) / static_cast<double>(kSecondsPerDay);
    if (secondsOfDay >= static_cast<double>(kSecondsPerDay)) {
        // A tiny negative remainder rounded up to a whole day.
        secondsOfDay = 0.0;
        wholeDays += 1.0;
    }
    if (std::abs(wholeDays) > kMostDays) {
        return split;
    }
    const std::int64_t mjd =
        kDaysPerWeek * week + static_cast<std::int64_t>(wholeDays) + kGpsEpochMjd;
    split.daysSince1901 = mjd - kFirstYearMjd;
    split.secondsOfDay = secondsOfDay;
    split.valid = split.daysSince1901 >= 0;
    return split;
}

struct YearAndDay {
    bool valid = false;
    std::int32_t year = 0;
    std::int32_t dayOfYear = 0;
};

YearAndDay yearAndDay(std::int64_t daysSince1901) {
    const std::int64_t cycles = daysSince1901 / kDaysPerCycle;
    const std::int64_t r = daysSince1901 - kDaysPerCycle * cycles;
    // Day 1460 of a cycle, 31 December of its leap year, stays in the fourth year.
    const std::int64_t yearsInCycle = r / kDaysPerYear - r / (kDaysPerCycle - 1);
    const std::int64_t year = kFirstYear + 4 * cycles + yearsInCycle;
    YearAndDay result;
    if (!fitsInt32(year)) {
        return result;
    }
    result.valid = true;
    result.year = static_cast<std::int32_t>(year);
    result.dayOfYear = static_cast<std::int32_t>(r - kDaysPerYear * yearsInCycle + 1);
    return result;
}

struct TimeOfDay {
    std::int32_t hour;
    std::int32_t minute;
    double second;
};

TimeOfDay timeOfDay(double secondsOfDay) {
    const double whole = std::floor(secondsOfDay);
    const auto wholeSeconds = static_cast<std::int32_t>(whole);
    return {static_cast<std::int32_t>(wholeSeconds / kSecondsPerHour),
            static_cast<std::int32_t>(wholeSeconds % kSecondsPerHour / kSecondsPerMinute),
            static_cast<double>(wholeSeconds % kSecondsPerMinute) + (secondsOfDay - whole)};
}

/// Day, hour and minute outputs 0 and the second NaN, for invalid input.
void clearTime(std::int32_t& hour, std::int32_t& minute, double& second) {
    hour = 0;
    minute = 0;
    second = kNaN;
}

/// The GPS time of a day counted from 1 January 1901 (1 for that day) and a time of day.
void dayCountToGpsTime(std::int64_t dayCount, std::int32_t hour, std::int32_t minute, double second,
                       std::int32_t& week, double& secondsOfWeek) {
    const std::int64_t mjd = dayCount + kFirstYearMjd - 1;
    const std::int64_t weeks = (mjd - kGpsEpochMjd) / kDaysPerWeek;
    if (!std::isfinite(second) || !fitsInt32(weeks)) {
        week = 0;
        secondsOfWeek = kNaN;
        return;
    }
    week = static_cast<std::int32_t>(weeks);
    const std::int64_t days = mjd - kDaysPerWeek * weeks - kGpsEpochMjd;
    secondsOfWeek =
        static_cast<double>(days * kSecondsPerDay + std::int64_t{hour} * kSecondsPerHour +
                            std::int64_t{minute} * kSecondsPerMinute) +
        second;
}

/// Days from 1 January 1901 to the first of January of `year`, less one.
std::int64_t daysBeforeYear(std::int32_t year) {
    const std::int64_t years = std::int64_t{year} - kFirstYear;
    return years / 4 * kDaysPerCycle + years % 4 * kDaysPerYear;
}

bool isMonth(std::int32_t month) {
    return month >= 1 && month <= 12;
}

} // namespace

double secondsPerJulianYear() {
    return 31557600.0;
}

void gpsTimeToDayOfYear(std::int32_t week, double secondsOfWeek, std::int32_t& year,
                        std::int32_t& dayOfYear, std::int32_t& hour, std::int32_t& minute,
                        double& second) {
    const DayAndTime split = splitGpsTime(week, secondsOfWeek);
    const YearAndDay date = split.valid ? yearAndDay(split.daysSince1901) : YearAndDay();
    if (!date.valid) {
        year = 0;
        dayOfYear = 0;
        clearTime(hour, minute, second);
        return;
    }
    const TimeOfDay time = timeOfDay(split.secondsOfDay);
    year = date.year;
    dayOfYear = date.dayOfYear;
    hour = time.hour;
    minute = time.minute;
    second = time.second;
}

void gpsTimeToDate(std::int32_t week, double secondsOfWeek, std::int32_t& year, std::int32_t& month,
                   std::int32_t& day, std::int32_t& hour, std::int32_t& minute, double& second) {
    std::int32_t dayOfYear = 0;
    gpsTimeToDayOfYear(week, secondsOfWeek, year, dayOfYear, hour, minute, second);
    if (dayOfYear == 0) {
        month = 0;
        day = 0;
        return;
    }
    const std::int32_t* starts = kMonthStarts[isLeapYear(year) ? 1 : 0];
    const auto estimate = static_cast<std::int32_t>(dayOfYear * kMonthsPerDay);
    const std::int32_t step = dayOfYear > starts[estimate + 1] ? 1 : 0;
    month = estimate + step + 1;
    day = dayOfYear - starts[estimate + step];
}

std::int32_t gpsTimeToYear(std::int32_t week, double secondsOfWeek) {
    std::int32_t year = 0;
    std::int32_t dayOfYear = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    double second = 0.0;
    gpsTimeToDayOfYear(week, secondsOfWeek, year, dayOfYear, hour, minute, second);
    return year;
}

void yearDayToGpsTime(std::int32_t year, std::int32_t dayOfYear, std::int32_t hour,
                      std::int32_t minute, double second, std::int32_t& week,
                      double& secondsOfWeek) {
    if (year < kFirstYear) {
        week = 0;
        secondsOfWeek = kNaN;
        return;
    }
    dayCountToGpsTime(daysBeforeYear(year) + dayOfYear, hour, minute, second, week, secondsOfWeek);
}

void yearMonthDayToGpsTime(std::int32_t year, std::int32_t month, std::int32_t day,
                           std::int32_t hour, std::int32_t minute, double second,
                           std::int32_t& week, double& secondsOfWeek) {
    if (year < kFirstYear || !isMonth(month)) {
        week = 0;
        secondsOfWeek = kNaN;
        return;
    }
    const std::int64_t dayOfYear =
        std::int64_t{kMonthStarts[isLeapYear(year) ? 1 : 0][month - 1]} + day;
    dayCountToGpsTime(daysBeforeYear(year) + dayOfYear, hour, minute, second, week, secondsOfWeek);
}

bool leapYearDayOfYear(std::int32_t year, std::int32_t month, std::int32_t day,
                       std::int32_t& dayOfYear) {
    const bool leap = isLeapYear(year);
    const std::int64_t count =
        isMonth(month) ? std::int64_t{kMonthStarts[leap ? 1 : 0][month - 1]} + day : 0;
    dayOfYear = fitsInt32(count) ? static_cast<std::int32_t>(count) : 0;
    return leap;
}

} // namespace zem_math
