/*
 * Builds lines as coefficients, turns them square through a point, and crosses two of them. The
 * builders switch to the form x = c where a slope would need too small a divisor, and the crossing
 * accepts either form.
 */
#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/plane/line_coefficients.h>
#include <zemmath/foundation/detail/coefficient_crossing.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zem_math {

namespace {

// The limits below which a number cannot serve as a divisor.
constexpr double kSmallestDivisor = 2.0 * std::numeric_limits<double>::min();
constexpr double kSmallestSlope = 3.0 * std::numeric_limits<double>::min();

} // namespace

bool FindLineByTwoPoints(double x1, double y1, double x2, double y2, TLineCoefficients& line) {
    if (std::abs(x2 - x1) >= kSmallestDivisor) {
        const double slope = (y2 - y1) / (x2 - x1);
        // The points (0, 1) and (2, 5) give slope 2 and the line {2, -1, 1}.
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
    // With b = -1 the quotient is -1 / a, the perpendicular slope: {2, -1, 1} through (1, 3) gives
    // {-0.5, -1, 3.5}.
    const double a = runsNorth ? -1.0 : line.b / line.a;
    const double b = runsNorth ? 0.0 : -1.0;
    out = {a, b, -(b * y) - a * x};
    return true;
}

bool FindLineIntersection(TLineCoefficients l1, TLineCoefficients l2, C2DPoint& out) {
    // A NaN determinant would pass the parallel test below, as comparisons with NaN are false.
    if (!detail::areFinite(l1.a, l1.b, l1.c, l2.a, l2.b, l2.c)) {
        return false;
    }
    const double determinant = l1.a * l2.b - l1.b * l2.a;
    if (std::abs(determinant) < kSmallestDivisor) {
        return false;
    }
    C2DPoint crossing;
    if (!detail::crossCoefficientLines(l1.a, l1.b, l1.c, l2.a, l2.b, l2.c, crossing.x,
                                       crossing.y)) {
        return false;
    }
    out = crossing;
    return true;
}

} // namespace zem_math
