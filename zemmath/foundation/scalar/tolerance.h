#pragma once

/// \file
/// Comparisons of doubles. Every tolerance is absolute, in the unit of the compared values, and
/// every test is false for NaN unless it says otherwise.

#include <cmath>
#include <limits>

namespace zem_math {

/// What counts as zero; the default tolerance of the comparisons below.
inline constexpr double kZeroTolerance = 1e-12;
/// One millimetre, in metres.
inline constexpr double EPSILON_MM = 0.001;
inline constexpr double kHalfMillimetre = 0.0005;
inline constexpr double kTenthMillimetre = 0.0001;
/// The spacing of doubles at 1, used as an absolute tolerance by the near-exact tests.
inline constexpr double kDoubleEpsilon = std::numeric_limits<double>::epsilon();

/// `x` when it is above 0, else `-x`. Unlike `std::abs` this turns +0 into -0.
[[nodiscard]] constexpr double absValue(double x) {
    return x > 0.0 ? x : -x;
}

/// The smaller value; `a` on a tie and when either is NaN.
[[nodiscard]] constexpr double minValue(const double& a, const double& b) {
    return b < a ? b : a;
}

/// -tolerance <= x <= tolerance.
[[nodiscard]] constexpr bool isZero(double x, double tolerance = kZeroTolerance) {
    return -tolerance <= x && x <= tolerance;
}

/// `isZero` of a - b.
[[nodiscard]] constexpr bool isZeroDifference(double a, double b,
                                              double tolerance = kZeroTolerance) {
    return isZero(a - b, tolerance);
}

/// b - tolerance <= a <= b + tolerance. Two NaNs are equal; one NaN equals nothing else.
[[nodiscard]] inline bool isEqual(const double& a, const double& b,
                                  const double& tolerance = kZeroTolerance) {
    return (b - tolerance <= a && a <= b + tolerance) || (std::isnan(a) && std::isnan(b));
}

/// |a - b| < tolerance: strict, unlike `isEqual`, and false for two NaNs.
[[nodiscard]] inline bool isNearlyEqual(double a, double b, double tolerance) {
    return std::abs(a - b) < tolerance;
}

/// |a - b| < 0.0001.
[[nodiscard]] inline bool isNearlyEqual1e4(double a, double b) {
    return isNearlyEqual(a, b, kTenthMillimetre);
}

/// a < b - tolerance.
[[nodiscard]] constexpr bool isLess(double a, double b, double tolerance = kZeroTolerance) {
    return a < b - tolerance;
}

/// a <= b + tolerance.
[[nodiscard]] constexpr bool isLessOrEqual(double a, double b, double tolerance = kZeroTolerance) {
    return a <= b + tolerance;
}

/// a > b + tolerance.
[[nodiscard]] constexpr bool isGreater(double a, double b, double tolerance = kZeroTolerance) {
    return a > b + tolerance;
}

/// a >= b - tolerance.
[[nodiscard]] constexpr bool isGreaterOrEqual(double a, double b,
                                              double tolerance = kZeroTolerance) {
    return a >= b - tolerance;
}

/// |a| <= |b|.
[[nodiscard]] constexpr bool isAbsLessOrEqual(double a, double b) {
    return absValue(a) <= absValue(b);
}

/// Exactly 0 for a value within 1e-12 of it; any other value unchanged.
[[nodiscard]] constexpr double snapToZero(double x) {
    return isZero(x) ? 0.0 : x;
}

} // namespace zem_math
