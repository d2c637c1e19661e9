#pragma once

/// \file
/// GPS time (a week number and seconds of the week) and calendar dates with times of day.
///
/// The calendar is read in the GPS time scale itself: NO LEAP SECONDS are applied, so a date here
/// is 18 s ahead of UTC since 1 January 2017. Week 0 began on 6 January 1980 and weeks count on
/// without the 1024-week roll-over of the broadcast week number. Years divisible by 4 are leap
/// years, which holds from 1901 to 2099 (2100 is taken as a leap year). Months run 1 to 12, days
/// of the month and days of the year from 1; times of day are hour, minute and second, the second
/// a double in [0, 60).
///
/// Seconds of the week outside [0, 604800) carry into the neighbouring days and weeks, and a day
/// of the year beyond the year's end carries into the next, as plain arithmetic. Dates before 6
/// January 1980 give week 0 or a negative week and negative seconds.
///
/// Invalid input (a time or date before 1901, a month outside 1 to 12, seconds that are not
/// finite, or a result beyond the range of 32-bit integers) writes 0 to every integer output and
/// NaN to the seconds.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The length of a Julian year, 365.25 days, in seconds: 31,557,600.
[[nodiscard]] ZEMMATH_API double secondsPerJulianYear();

/// The year, day of the year and time of day of GPS time (`week`, `secondsOfWeek`).
ZEMMATH_API void gpsTimeToDayOfYear(std::int32_t week, double secondsOfWeek, std::int32_t& year,
                                    std::int32_t& dayOfYear, std::int32_t& hour,
                                    std::int32_t& minute, double& second);

/// The date and time of day of GPS time (`week`, `secondsOfWeek`).
ZEMMATH_API void gpsTimeToDate(std::int32_t week, double secondsOfWeek, std::int32_t& year,
                               std::int32_t& month, std::int32_t& day, std::int32_t& hour,
                               std::int32_t& minute, double& second);

/// The year of GPS time (`week`, `secondsOfWeek`); 0 for invalid input.
[[nodiscard]] ZEMMATH_API std::int32_t gpsTimeToYear(std::int32_t week, double secondsOfWeek);

/// The GPS time of a day of the year and a time of day.
ZEMMATH_API void yearDayToGpsTime(std::int32_t year, std::int32_t dayOfYear, std::int32_t hour,
                                  std::int32_t minute, double second, std::int32_t& week,
                                  double& secondsOfWeek);

/// The GPS time of a date and a time of day.
ZEMMATH_API void yearMonthDayToGpsTime(std::int32_t year, std::int32_t month, std::int32_t day,
                                       std::int32_t hour, std::int32_t minute, double second,
                                       std::int32_t& week, double& secondsOfWeek);

/// The day of the year of a date, written to `dayOfYear` (0 for a month outside 1 to 12); true
/// when `year` is a leap year (divisible by 4).
ZEMMATH_API bool leapYearDayOfYear(std::int32_t year, std::int32_t month, std::int32_t day,
                                   std::int32_t& dayOfYear);

} // namespace zem_math
