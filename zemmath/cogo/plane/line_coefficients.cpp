#include <zemmath/cogo/detail/double_double.h>
#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/plane/line_coefficients.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zem_math {

namespace {

// The limits below which a number cannot serve as a divisor.
constexpr double kSmallestDivisor = 2.0 * std::numeric_limits<double>::min();
constexpr double kSmallestSlope = 3.0 * std::numeric_limits<double>::min();

/// Metres: how far the answered crossing may lie from the exact crossing of the given
/// coefficients.
constexpr double kCrossingResolution = EPSILON_MM;

/// Beyond this the crossing of lines cannot be held to `kCrossingResolution` in a double, so the
/// quotient need not be formed; below 2^900 it is formed without overflow.
constexpr double kLargestQuotient = 1e15;

} // namespace

bool FindLineByTwoPoints(double x1, double y1, double x2, double y2, TLineCoefficients& line) {
    if (std::abs(x2 - x1) >= kSmallestDivisor) {
        const double slope = (y2 - y1) / (x2 - x1);
        line = {slope, -1.0, y1 - slope * x1};
        return true;
    }
    if (std::abs(y2 - y1) < kSmallestDivisor) {
        return false;
    }
    line = {-1.0, 0.0, x2};
    return true;
}

bool FindPerpendicularLine(TLineCoefficients line, double x, double y, TLineCoefficients& out) {
    const bool runsNorth = std::abs(line.a) < kSmallestSlope;
    const double a = runsNorth ? -1.0 : line.b / line.a;
    const double b = runsNorth ? 0.0 : -1.0;
    out = {a, b, -(b * y) - a * x};
    return true;
}

namespace {

/// The three coefficients of `line` times the power of two that brings the largest into [1, 2):
/// the same line, whose products neither overflow nor, unless a coefficient is negligible beside
/// the others, underflow.
TLineCoefficients scaledToUnity(const TLineCoefficients& line) {
    const double largest = std::max({std::abs(line.a), std::abs(line.b), std::abs(line.c)});
    const int exponent = std::ilogb(largest);
    return {std::scalbn(line.a, -exponent), std::scalbn(line.b, -exponent),
            std::scalbn(line.c, -exponent)};
}

/// A coordinate of the crossing, `numerator` over `determinant`, and in `bound` how far it may lie
/// from the quotient of their exact values, given how far each may lie from its own.
double crossingCoordinate(const detail::DoubleDouble& numerator, double numeratorBound,
                          const detail::DoubleDouble& determinant, double determinantBound,
                          double& bound) {
    const double value = detail::quotient(numerator, determinant);
    const double divisor =
        std::abs(determinant.hi) * (1.0 - 2.0 * detail::kUnitRoundoff) - determinantBound;
    bound = detail::kQuotientRounding * std::abs(value) +
            (numeratorBound + std::abs(value) * determinantBound) / divisor;
    return value;
}

} // namespace

bool FindLineIntersection(TLineCoefficients l1, TLineCoefficients l2, C2DPoint& out) {
    if (!detail::areFinite(l1.a, l1.b, l1.c, l2.a, l2.b, l2.c)) {
        return false;
    }
    const double determinant = l1.a * l2.b - l1.b * l2.a;
    if (std::abs(determinant) < kSmallestDivisor) {
        return false;
    }
    // The exact crossing of the given coefficients in double-double arithmetic: the determinant
    // and the numerators cancel to a few digits when the lines cross at a small angle far from
    // the origin, which plain doubles cannot carry.
    const TLineCoefficients first = scaledToUnity(l1);
    const TLineCoefficients second = scaledToUnity(l2);
    double determinantBound = 0.0;
    double northBound = 0.0;
    double eastBound = 0.0;
    const detail::DoubleDouble exactDeterminant =
        detail::differenceOfProducts(first.a, second.b, first.b, second.a, determinantBound);
    const detail::DoubleDouble north =
        detail::differenceOfProducts(second.c, first.b, first.c, second.b, northBound);
    const detail::DoubleDouble east =
        detail::differenceOfProducts(first.c, second.a, second.c, first.a, eastBound);
    if (!(std::abs(exactDeterminant.hi) > 4.0 * determinantBound) ||
        !(std::abs(north.hi) < kLargestQuotient * std::abs(exactDeterminant.hi)) ||
        !(std::abs(east.hi) < kLargestQuotient * std::abs(exactDeterminant.hi))) {
        return false;
    }
    const C2DPoint crossing(
        crossingCoordinate(north, northBound, exactDeterminant, determinantBound, northBound),
        crossingCoordinate(east, eastBound, exactDeterminant, determinantBound, eastBound));
    if (!(std::hypot(northBound, eastBound) <= kCrossingResolution)) {
        return false;
    }
    out = crossing;
    return true;
}

} // namespace zem_math
