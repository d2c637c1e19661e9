#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// The straight line a x + b y + c = 0, with x North and y East.
///
/// The functions below produce one of two forms: y = a x + c (b = -1), or x = c (a = -1, b = 0).
/// Note the sign of `c`: `DefineLineByPoints` and its kin describe a x + b y = c.
struct TLineCoefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

/// The line through two points; it meets both within a few 1e-9 m at grid coordinates. False, with
/// `line` untouched, when the points are identical.
[[nodiscard]] ZEMMATH_API bool FindLineByTwoPoints(double x1, double y1, double x2, double y2,
                                                   TLineCoefficients& line);

/// The line through (`x`, `y`) at right angles to `line`. Always true.
ZEMMATH_API bool FindPerpendicularLine(TLineCoefficients line, double x, double y,
                                       TLineCoefficients& out);

/// The crossing of two lines. False, with `out` untouched, when they are parallel (the sine of
/// their angle within 1e-13), and when they are one line or so nearly parallel that the rounding
/// of their coefficients alone could move the crossing by more than 1 mm, or a millionth of its
/// distance from the lines' points nearest the origin where that is more. Nearly parallel lines
/// otherwise give a distant point.
[[nodiscard]] ZEMMATH_API bool FindLineIntersection(TLineCoefficients l1, TLineCoefficients l2,
                                                    C2DPoint& out);

} // namespace zem_math
