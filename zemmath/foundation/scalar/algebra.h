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

/// The crossing of two lines a*x + b*y = c, within 1 mm of the exact crossing of the coefficients
/// as given, wherever the lines lie and however they are turned: the determinant and the
/// numerators are formed in double-double arithmetic, so that lines crossing at 1e-9 rad at grid
/// coordinates keep their crossing. False, with the outputs untouched, when |a1*b2 - b1*a2| <
/// 1e-13 (parallel lines), when a coefficient is not finite, and when the crossing cannot be held
/// to 1 mm in a double, as beyond about 4e12 m from the origin.
[[nodiscard]] ZEMMATH_API bool GetIntersectionOfLines(double a1, double b1, double c1, double a2,
                                                      double b2, double c2, double& x, double& y);

/// Solves b1*u - a1*v = c1 and b2*u - a2*v = c2 (mind the order and the sign). False, with the
/// outputs untouched, when the determinant is within 1e-12 of zero.
[[nodiscard]] ZEMMATH_API bool solve2x2(double& u, double& v, double a1, double b1, double c1,
                                        double a2, double b2, double c2);

} // namespace zem_math
