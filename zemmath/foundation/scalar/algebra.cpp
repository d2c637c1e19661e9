#include <zemmath/foundation/detail/coefficient_crossing.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kParallelLinesDeterminant = 1e-13;

} // namespace

void InterpolateLinear(double value1, double pos1, double value2, double pos2, double pos,
                       double& out) {
    const double run = pos2 - pos1;
    const double rise = value2 - value1;
    out = isZero(run) || isZero(rise) ? value1 : value1 + (pos - pos1) * (rise / run);
}

void DefineLineByPoints(double x1, double y1, double x2, double y2, double& a, double& b,
                        double& c) {
    a = y2 - y1;
    b = x1 - x2;
    // Differences first: the cross product x1*y2 - x2*y1 would cancel at grid coordinates.
    c = a * x1 + b * y1;
}

bool GetIntersectionOfLines(double a1, double b1, double c1, double a2, double b2, double c2,
                            double& x, double& y) {
    const double determinant = determinant2x2(a1, b1, a2, b2);
    if (std::abs(determinant) < kParallelLinesDeterminant) {
        return false;
    }
    // The numerators and the determinant cancel to a few digits when the lines cross at a small
    // angle far from the origin; double-double arithmetic keeps the crossing of the coefficients.
    return detail::crossCoefficientLines(a1, b1, -c1, a2, b2, -c2, x, y);
}

bool solve2x2(double& u, double& v, double a1, double b1, double c1, double a2, double b2,
              double c2) {
    const double determinant = determinant2x2(a1, b1, a2, b2);
    if (isZero(determinant)) {
        return false;
    }
    const double reciprocal = 1.0 / determinant;
    u = determinant2x2(a1, c1, a2, c2) * reciprocal;
    v = -(determinant2x2(c1, b1, c2, b2) * reciprocal);
    return true;
}

} // namespace zem_math
