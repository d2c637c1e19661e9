/*
 * Converts angles between decimal degrees and the packed forms by way of whole units. Going to
 * packed form, the value is rounded in its smallest unit and only then split, so a rounded-up 60
 * carries into the next unit. Going back, the packed digits are split and summed as seconds.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/angle_split.h>
#include <zemmath/foundation/texts/packed_angle.h>
#include <zemutils/rounding.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

constexpr double kPackedMinute = 0.01;
constexpr double kPackedSecond = 0.0001;
constexpr double kPackedMinutesPerDegree = 100.0;
/// Packed D.MMSS has four decimals more than its seconds.
constexpr int kPackedSecondDecimals = 4;
constexpr int kDegreesPerTurn = 360;

} // namespace

double DecimalToDMPacked(double degrees, int decimals, bool noWrap) {
    // The largest double is finite, so the test for NaN and infinity below would let it through to
    // the arithmetic.
    if (degrees == kLargestDouble) {
        return degrees;
    }
    if (!std::isfinite(degrees)) {
        return kNaN;
    }
    if (!noWrap) {
        degrees = std::fmod(degrees, kFullTurnDegrees);
    }
    // Rounding the total minutes rather than the minutes of the degree makes the carry work:
    // 12.9999 with 0 decimals is 779.994, rounds to 780 and gives 13.00, not 12.60.
    const double minutes = zem_utils::roundToDecimals(degrees * kMinutesPerDegree, decimals);
    const double magnitude = std::abs(minutes);
    const double whole = std::floor(magnitude);
    // Exact in doubles: whole minutes are integers, and fmod is exact.
    const double minutesOfDegree = std::fmod(whole, kMinutesPerDegree);
    const double wholeDegrees = (whole - minutesOfDegree) / kMinutesPerDegree;
    const double packed =
        (minutesOfDegree + wholeDegrees * kPackedMinutesPerDegree + (magnitude - whole)) *
        kPackedMinute;
    // The sign comes from the rounded minutes, so a small negative angle that rounds to zero gives
    // plain 0.
    return minutes < 0.0 ? -packed : packed;
}

double DMSFromDecimal(double degrees, int decimals, bool noWrap) {
    if (degrees == kLargestDouble) {
        return degrees;
    }
    if (!std::isfinite(degrees)) {
        return kNaN;
    }
    bool negative = false;
    int deg = 0;
    int min = 0;
    double sec = 0.0;
    // Of the packed decimals, four hold MMSS and the rest belong to the seconds: 6 gives 2, and
    // anything below 4 gives 0 instead of a negative count.
    SplitDegreesToDMS(degrees, &negative, &deg, &min, &sec,
                      std::max(decimals, kPackedSecondDecimals) - kPackedSecondDecimals);
    if (!noWrap) {
        deg %= kDegreesPerTurn;
    }
    // For 12, 34 and 56.78 this is 12 + 3456.78 * 0.0001 = 12.345678.
    const double packed = deg + (min * kPackedMinutesPerDegree + sec) * kPackedSecond;
    return negative ? -packed : packed;
}

double PackedDMSToDecimal(double packedDMS) {
    if (!std::isfinite(packedDMS)) {
        return kNaN;
    }
    bool negative = false;
    int deg = 0;
    int min = 0;
    double sec = 0.0;
    // The degrees are the integer part, so `fmod` by 360 takes off whole turns without touching
    // minutes and seconds. Only the magnitude is split; the sign is put back from `packedDMS` at
    // the end.
    splitPackedDMS(std::fmod(std::abs(packedDMS), kFullTurnDegrees), &negative, &deg, &min, &sec);
    const double degrees =
        ((deg * kMinutesPerDegree + min) * kSecondsPerMinute + sec) * kDegreesPerSecond;
    return packedDMS < 0.0 ? -degrees : degrees;
}

} // namespace zem_math
