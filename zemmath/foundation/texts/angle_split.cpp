/*
 * Breaks angles into sign, degrees, minutes and seconds. The rounding splits scale the input to
 * seconds or to packed units, round that single number and take it apart with integer division, so
 * carries need no extra pass over rounded parts. Packed input is converted to true seconds when
 * whole minutes or degrees are wanted, because a packed minute spans 100 units. `splitPackedDMS`
 * works on the fraction directly instead and does its own carrying. The results travel as `Parts`
 * and leave through `write`, which does the range and null checks.
 */
#include <zemmath/foundation/scalar/saturating_cast.h>
#include <zemmath/foundation/texts/angle_split.h>
#include <zemutils/rounding.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

using zem_utils::roundToDecimals;

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerDegree = 3600;
constexpr std::int64_t kMinutesPerDegree = 60;
constexpr std::int64_t kPackedMinutesPerDegree = 100;
constexpr std::int64_t kPackedSecondsPerDegree = 10000;
constexpr double kPackedSecondsPerMinute = 100.0;
/// Seconds, packed seconds and packed minutes from which the degrees no longer fit an `int`.
constexpr double kSecondsLimit = 7730941132800.0;        // 2^31 * 3600
constexpr double kPackedSecondsLimit = 21474836480000.0; // 2^31 * 10000
constexpr double kPackedMinutesLimit = 214748364800.0;   // 2^31 * 100
constexpr double kPackedDegreesLimit = 2147483647.0;
/// Packed seconds above this are a whole minute less the representation error.
constexpr double kAlmostAMinute = 99.99999;

/// The text detail that a negative `decimals` selects.
constexpr int kWholeSeconds = -1;
constexpr int kWholeMinutesFrom = -3;
constexpr int kWholeMinutesTo = -2;

// The numbers are magnitudes. A default-constructed value doubles as the answer for input that is
// out of range or NaN.
struct Parts {
    bool negative = false;
    std::int64_t degrees = 0;
    std::int64_t minutes = 0;
    /// Seconds, or minutes for the degrees-minutes form, with the fraction.
    double rest = 0.0;
};

void write(const Parts& parts, bool* negative, int* deg, int* min, double* sec) {
    // The limits are tested before packed digits carry, so a carry can still lift the degrees to
    // 2^31. This test catches that case and zeroes every part, not just the degrees.
    const bool fits = parts.degrees <= INT_MAX;
    if (negative != nullptr) {
        *negative = fits && parts.negative;
    }
    if (deg != nullptr) {
        *deg = fits ? static_cast<int>(parts.degrees) : 0;
    }
    if (min != nullptr) {
        *min = fits ? static_cast<int>(parts.minutes) : 0;
    }
    if (sec != nullptr) {
        *sec = fits ? parts.rest : 0.0;
    }
}

/// The whole part of a magnitude below `limit`; -1 for NaN and anything beyond.
std::int64_t wholePart(double magnitude, double limit) {
    // NaN fails the comparison and takes the -1 branch. Magnitudes are not negative, so -1 cannot
    // be mistaken for a real whole part.
    return magnitude < limit ? saturatingCast<std::int64_t>(magnitude) : -1;
}

/// Signed seconds, already rounded, to parts.
Parts fromSeconds(double seconds) {
    const double magnitude = std::abs(seconds);
    const std::int64_t whole = wholePart(magnitude, kSecondsLimit);
    if (whole < 0) {
        return {};
    }
    // For 45296.78 seconds: 45296 / 3600 = 12 degrees, the remainder 2096 / 60 = 34 minutes, 45296
    // % 60 = 56, and the fraction makes it 56.78 seconds. The sign test is false for -0.0, so a
    // small negative angle rounded to zero loses its flag.
    return {seconds < 0.0, whole / kSecondsPerDegree, whole % kSecondsPerDegree / kSecondsPerMinute,
            static_cast<double>(whole % kSecondsPerMinute) + (magnitude - whole)};
}

/// Signed seconds rounded to what an angle text with `decimals` shows.
double roundedForText(double seconds, int decimals) {
    // Rounds in multiples of `unit` but stays in seconds: 45285 with a unit of 60 is 754.75, which
    // becomes 755 and then 45300.
    const auto roundTo = [seconds](double unit) {
        return roundToDecimals(seconds / unit, 0) * unit;
    };
    if (decimals >= 0) {
        return roundToDecimals(seconds, decimals);
    }
    if (decimals == kWholeSeconds) {
        return roundToDecimals(seconds, 0);
    }
    if (decimals >= kWholeMinutesFrom && decimals <= kWholeMinutesTo) {
        return roundTo(static_cast<double>(kSecondsPerMinute));
    }
    return roundTo(static_cast<double>(kSecondsPerDegree));
}

/// Packed D.MMSS times 10000, rounded or not, to parts with the carries of packed digits.
Parts fromPackedSeconds(double packedSeconds) {
    const double magnitude = std::abs(packedSeconds);
    const std::int64_t whole = wholePart(magnitude, kPackedSecondsLimit);
    if (whole < 0) {
        return {};
    }
    Parts parts{packedSeconds < 0.0, whole / kPackedSecondsPerDegree,
                whole % kPackedSecondsPerDegree / kPackedMinutesPerDegree, 0.0};
    std::int64_t seconds = whole % kPackedMinutesPerDegree;
    // Seconds must carry before minutes, since this carry can bring the minutes to 60: 125960
    // splits into 12, 59 and 60, becomes 12, 60 and 0, and ends as 13, 0 and 0. One subtraction is
    // enough, as two packed digits reach 99 at most.
    if (seconds >= kSecondsPerMinute) {
        parts.minutes += 1;
        seconds -= kSecondsPerMinute;
    }
    if (parts.minutes >= kMinutesPerDegree) {
        parts.minutes -= kMinutesPerDegree;
        parts.degrees += 1;
    }
    parts.rest = static_cast<double>(seconds) + (magnitude - whole);
    return parts;
}

/// Packed D.MM times 100, rounded or not, to parts with the carry of packed minutes.
Parts fromPackedMinutes(double packedMinutes) {
    const double magnitude = std::abs(packedMinutes);
    const std::int64_t whole = wholePart(magnitude, kPackedMinutesLimit);
    if (whole < 0) {
        return {};
    }
    // `minutes` stays 0 here; the minutes go into `rest` together with their fraction.
    Parts parts{packedMinutes < 0.0, whole / kPackedMinutesPerDegree, 0, 0.0};
    std::int64_t minutes = whole % kPackedMinutesPerDegree;
    // 1275 splits into 12 and 75, which carries to 13 degrees and 15 minutes.
    if (minutes >= kMinutesPerDegree) {
        parts.degrees += 1;
        minutes -= kMinutesPerDegree;
    }
    parts.rest = static_cast<double>(minutes) + (magnitude - whole);
    return parts;
}

// The inverse of `fromSeconds`. It also accepts degrees-minutes parts, provided that `rest` has
// been converted to seconds first.
double totalSeconds(const Parts& parts) {
    const double magnitude =
        static_cast<double>(parts.degrees * kSecondsPerDegree + parts.minutes * kSecondsPerMinute) +
        parts.rest;
    return parts.negative ? -magnitude : magnitude;
}

} // namespace

void SplitDegreesToDMS(double degrees, bool* negative, int* deg, int* min, double* sec,
                       int decimals) {
    const double seconds = degrees * static_cast<double>(kSecondsPerDegree);
    // Negative `decimals` all mean whole seconds here, whereas `SplitDMS` goes on to minutes and
    // degrees.
    write(fromSeconds(roundToDecimals(seconds, std::max(decimals, 0))), negative, deg, min, sec);
}

void SplitDMS(double degrees, bool* negative, int* deg, int* min, double* sec, int decimals) {
    const double seconds = degrees * static_cast<double>(kSecondsPerDegree);
    write(fromSeconds(roundedForText(seconds, decimals)), negative, deg, min, sec);
}

void SplitDecimal4(double packedDMS, bool* negative, int* deg, int* min, double* sec,
                   int decimals) {
    const double packedSeconds = packedDMS * static_cast<double>(kPackedSecondsPerDegree);
    // The last packed digits are the seconds, so rounding the packed number rounds the seconds,
    // and a resulting 60 is carried afterwards.
    if (decimals >= 0) {
        write(fromPackedSeconds(roundToDecimals(packedSeconds, decimals)), negative, deg, min, sec);
        return;
    }
    // Coarser rounding needs true seconds: 12.3445 is 12°34'45", or 45285 seconds, and with
    // `decimals` -2 it becomes 45300, which is 12°35'00".
    const Parts exact = fromPackedSeconds(packedSeconds);
    write(fromSeconds(roundedForText(totalSeconds(exact), decimals)), negative, deg, min, sec);
}

void SplitDecimal2(double packedDM, bool* negative, int* deg, double* min, int decimals) {
    const double packedMinutes = packedDM * static_cast<double>(kPackedMinutesPerDegree);
    Parts parts;
    if (decimals >= 0) {
        parts = fromPackedMinutes(roundToDecimals(packedMinutes, decimals));
    } else {
        // The same split in seconds, rounded to the whole minutes or degrees the text shows.
        const Parts exact = fromPackedMinutes(packedMinutes);
        const Parts asSeconds{exact.negative, exact.degrees, 0,
                              exact.rest * static_cast<double>(kSecondsPerMinute)};
        // The seconds field is missing in this form, so the detail levels shift: -1 selects minute
        // rounding, and anything lower selects -4, which rounds to degrees. Packed 12.45 is 45900
        // seconds, or 12.75 degrees, and gives 13 at -2.
        const int detail = decimals == kWholeSeconds ? kWholeMinutesTo : kWholeMinutesTo - 2;
        const Parts rounded = fromSeconds(roundedForText(totalSeconds(asSeconds), detail));
        parts = {rounded.negative, rounded.degrees, 0, static_cast<double>(rounded.minutes)};
    }
    // The minutes are in `rest`, so the caller's `min` is passed in the place of the seconds
    // pointer.
    write(parts, negative, deg, nullptr, min);
}

void splitPackedDMS(double packedDMS, bool* negative, int* deg, int* min, double* sec) {
    const double magnitude = std::abs(packedDMS);
    // Written as a negated "less than" so that NaN is turned away too. The limit is one below
    // 2^31, which leaves room for the degree that a carry may add.
    if (!(magnitude < kPackedDegreesLimit)) {
        write({}, negative, deg, min, sec);
        return;
    }
    const double wholeDegrees = std::trunc(magnitude);
    const double packedMinutes = (magnitude - wholeDegrees) * kPackedSecondsPerMinute;
    const double wholeMinutes = std::trunc(packedMinutes);
    Parts parts{packedDMS < 0.0, saturatingCast<std::int64_t>(wholeDegrees),
                saturatingCast<std::int64_t>(wholeMinutes),
                (packedMinutes - wholeMinutes) * kPackedSecondsPerMinute};
    // This test must come before the one for 60. With 30 minutes, a rest of 99.9999999 means 31
    // minutes sharp; subtracting 60 would leave 39.9999999 seconds instead.
    if (parts.rest > kAlmostAMinute) {
        parts.minutes += 1;
        parts.rest = 0.0;
    } else if (parts.rest >= static_cast<double>(kSecondsPerMinute)) {
        parts.rest -= static_cast<double>(kSecondsPerMinute);
        parts.minutes += 1;
    }
    if (parts.minutes >= kMinutesPerDegree) {
        parts.minutes -= kMinutesPerDegree;
        parts.degrees += 1;
    }
    write(parts, negative, deg, min, sec);
}

} // namespace zem_math
