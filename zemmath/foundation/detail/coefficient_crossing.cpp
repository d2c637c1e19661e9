#include <zemmath/foundation/detail/coefficient_crossing.h>
#include <zemmath/foundation/detail/double_double.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>

namespace zem_math::detail {
namespace {

/// Metres: how far the answered crossing may lie from the exact crossing of the given
/// coefficients.
constexpr double kCrossingResolution = EPSILON_MM;

/// Beyond this the crossing of lines cannot be held to `kCrossingResolution` in a double, so the
/// quotient need not be formed; below 2^900 it is formed without overflow.
constexpr double kLargestQuotient = 1e15;

struct Coefficients {
    double a;
    double b;
    double c;
};

/// The three coefficients times the power of two that brings the largest into [1, 2): the same
/// line, whose products neither overflow nor, unless a coefficient is negligible beside the
/// others, underflow.
Coefficients scaledToUnity(double a, double b, double c) {
    const double largest = std::max({std::abs(a), std::abs(b), std::abs(c)});
    if (largest == 0.0) {
        return {a, b, c};
    }
    const int exponent = std::ilogb(largest);
    return {std::scalbn(a, -exponent), std::scalbn(b, -exponent), std::scalbn(c, -exponent)};
}

/// A coordinate of the crossing, `numerator` over `determinant`, and in `bound` how far it may lie
/// from the quotient of their exact values, given how far each may lie from its own.
double crossingCoordinate(const DoubleDouble& numerator, double numeratorBound,
                          const DoubleDouble& determinant, double determinantBound, double& bound) {
    const double value = quotient(numerator, determinant);
    const double divisor =
        std::abs(determinant.hi) * (1.0 - 2.0 * kUnitRoundoff) - determinantBound;
    bound = kQuotientRounding * std::abs(value) +
            (numeratorBound + std::abs(value) * determinantBound) / divisor;
    return value;
}

} // namespace

bool crossCoefficientLines(double a1, double b1, double c1, double a2, double b2, double c2,
                           double& first, double& second) {
    for (const double coefficient : {a1, b1, c1, a2, b2, c2}) {
        if (!std::isfinite(coefficient)) {
            return false;
        }
    }
    const Coefficients one = scaledToUnity(a1, b1, c1);
    const Coefficients two = scaledToUnity(a2, b2, c2);
    double determinantBound = 0.0;
    double firstBound = 0.0;
    double secondBound = 0.0;
    const DoubleDouble determinant =
        differenceOfProducts(one.a, two.b, one.b, two.a, determinantBound);
    const DoubleDouble firstNumerator =
        differenceOfProducts(two.c, one.b, one.c, two.b, firstBound);
    const DoubleDouble secondNumerator =
        differenceOfProducts(one.c, two.a, two.c, one.a, secondBound);
    if (!(std::abs(determinant.hi) > 4.0 * determinantBound) ||
        !(std::abs(firstNumerator.hi) < kLargestQuotient * std::abs(determinant.hi)) ||
        !(std::abs(secondNumerator.hi) < kLargestQuotient * std::abs(determinant.hi))) {
        return false;
    }
    const double x =
        crossingCoordinate(firstNumerator, firstBound, determinant, determinantBound, firstBound);
    const double y = crossingCoordinate(secondNumerator, secondBound, determinant, determinantBound,
                                        secondBound);
    if (!(std::hypot(firstBound, secondBound) <= kCrossingResolution)) {
        return false;
    }
    first = x;
    second = y;
    return true;
}

} // namespace zem_math::detail
