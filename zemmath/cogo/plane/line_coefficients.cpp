#include <zemmath/cogo/detail/line_crossing.h>
#include <zemmath/cogo/plane/line_coefficients.h>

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

/// The line a x + b y + c = 0 through the foot of the perpendicular from the origin, which is as
/// far as the rounding of its coefficients reaches.
detail::FigureLine figureLineOf(const TLineCoefficients& line) {
    const double norm = std::hypot(line.a, line.b);
    const C2DPoint normal(line.a / norm, line.b / norm);
    return detail::lineAlong(normal * (-line.c / norm), C2DPoint(-normal.y, normal.x));
}

} // namespace

bool FindLineIntersection(TLineCoefficients l1, TLineCoefficients l2, C2DPoint& out) {
    const double determinant = l1.a * l2.b - l1.b * l2.a;
    if (std::abs(determinant) < kSmallestDivisor) {
        return false;
    }
    const double inverse = 1.0 / determinant;
    const C2DPoint crossing((l2.c * l1.b - l1.c * l2.b) * inverse,
                            (l1.c * l2.a - l2.c * l1.a) * inverse);
    if (!detail::isResolvedCrossing(figureLineOf(l1), figureLineOf(l2), crossing)) {
        return false;
    }
    out = crossing;
    return true;
}

} // namespace zem_math
