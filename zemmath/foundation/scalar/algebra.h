#pragma once

/// \file
/// Interpolation, lines and 2x2 systems on loose doubles.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// x*x + y*y.
[[nodiscard]] constexpr double sumOfSquares(double x, double y) {
    return x * x + y * y;
}

/// The determinant a*d - b*c of the matrix with the rows (a, b) and (c, d).
[[nodiscard]] constexpr double determinant2x2(double a, double b, double c, double d) {
    return a * d - b * c;
}

/// The value at the fraction `t` of the way from `a` to `b`; extrapolates outside [0, 1].
inline void interpolateValue(double& out, double a, double b, double t) {
    out = (b - a) * t + a;
}

/// The value at `pos` on the line through (pos1, value1) and (pos2, value2). Gives `value1` when
/// the two positions or the two values agree within 1e-12.
ZEMMATH_API void InterpolateLinear(double value1, double pos1, double value2, double pos2,
                                   double pos, double& out);

/// The line a*x + b*y = c through two points. It is not normalised: (a, b) is as long as the chord.
ZEMMATH_API void DefineLineByPoints(double x1, double y1, double x2, double y2, double& a,
                                    double& b, double& c);

/// The crossing of two lines a*x + b*y = c. False, with the outputs untouched, when
/// |a1*b2 - b1*a2| < 1e-13.
[[nodiscard]] ZEMMATH_API bool GetIntersectionOfLines(double a1, double b1, double c1, double a2,
                                                      double b2, double c2, double& x, double& y);

/// Solves b1*u - a1*v = c1 and b2*u - a2*v = c2 (mind the order and the sign). False, with the
/// outputs untouched, when the determinant is within 1e-12 of zero.
[[nodiscard]] ZEMMATH_API bool solve2x2(double& u, double& v, double a1, double b1, double c1,
                                        double a2, double b2, double c2);

} // namespace zem_math
