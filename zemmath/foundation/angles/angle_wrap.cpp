/*
 * Shifts values by whole periods into a range. `WrapAngle` and the floating-point `wrapToRange`
 * share `shiftByPeriods`, which steps one period at a time once `bringNearRange` has cut far
 * values down. `normalizeDegrees` and the integer `wrapToRange` take a remainder instead.
 */
#include <zemmath/foundation/angles/angle_wrap.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

constexpr int kMostSteppedPeriods = 1000;

/// Ends the stepping even at bounds so large that adding a period changes nothing.
constexpr int kStepLimit = 2 * kMostSteppedPeriods;

/// A value congruent to `x` that lies within stepping distance of [lo, hi].
double bringNearRange(double x, double lo, double hi, double period) {
    const double reach = kMostSteppedPeriods * period;
    if (x < lo - reach || x > hi + reach) {
        // A multiple of the period close to the range, plus the remainder of `x`: 10007 for [10,
        // 13] has the anchor 10, which gives 9 + 2 = 11.
        const double anchor = std::min(std::max(0.0, lo), hi);
        return (anchor - std::fmod(anchor, period)) + std::fmod(x, period);
    }
    return x;
}

double shiftByPeriods(double x, double lo, double hi, double period, int flags) {
    const bool includesLower = (flags & kWrapIncludeLower) != 0;
    const bool includesUpper = (flags & kWrapIncludeUpper) != 0;
    x = bringNearRange(x, lo, hi, period);
    for (int i = 0; (includesLower ? x < lo : x <= lo) && i < kStepLimit; ++i) {
        x += period;
    }
    // An excluded end is itself stepped off: for [0, 2 pi) the value 2 pi goes down to 0.
    for (int i = 0; (includesUpper ? x > hi : x >= hi) && i < kStepLimit; ++i) {
        x -= period;
    }
    return x;
}

} // namespace

double WrapAngle(double radians, double lo, double hi, int flags) {
    return std::isfinite(radians) ? shiftByPeriods(radians, lo, hi, kTwoPi, flags) : radians;
}

double normalizeDegrees(double degrees) {
    // `fmod` keeps the sign of its first argument: -390 leaves -30, which becomes 330.
    const double remainder = std::fmod(degrees, kFullTurnDegrees);
    return remainder < 0.0 ? remainder + kFullTurnDegrees : remainder;
}

double wrapToRange(double x, double lo, double hi) {
    if (!std::isfinite(x) || x == kLargestDouble) {
        return kNaN;
    }
    return hi <= lo ? lo : shiftByPeriods(x, lo, hi, hi - lo, kWrapIncludeBoth);
}

int wrapToRange(int x, int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    // The width of a range of `int` values can exceed `int`.
    const std::int64_t period = std::int64_t{hi} - lo;
    if (x < lo) {
        // The remainder counts back from `hi`: -3 in [0, 10] gives 10 - 3 = 7, while -20 leaves
        // none and gives 0.
        const std::int64_t shortfall = (std::int64_t{lo} - x) % period;
        return shortfall == 0 ? lo : static_cast<int>(hi - shortfall);
    }
    if (x > hi) {
        const std::int64_t excess = (std::int64_t{x} - hi) % period;
        return excess == 0 ? hi : static_cast<int>(lo + excess);
    }
    return x;
}

} // namespace zem_math
