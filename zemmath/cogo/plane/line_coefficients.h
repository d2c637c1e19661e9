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

/// The crossing of two lines, within 1 mm of the exact crossing of the coefficients as given,
/// wherever the lines lie and however they are turned: the determinant and the numerators are
/// formed in double-double arithmetic, so that lines crossing at an angle as small as 1e-15 rad at
/// grid coordinates keep their crossing. False, with `out` untouched, when the lines are parallel
/// (|a1 b2 - b1 a2| below twice the smallest normal double, as plain doubles give it), when a
/// coefficient is not finite, when the crossing cannot be held to 1 mm in a double, which is
/// beyond about 4e12 m from the origin, and when the lines cross at so small an angle that
/// double-double arithmetic cannot hold its cancellation: below about 1e-28 rad times the lines'
/// distance from the origin in metres (6e-22 rad at grid coordinates), which only lines that
/// differ in the last digits of a small coefficient reach. Lines meant as one line but whose
/// coefficients differ by rounding are two lines here and give the point where those coefficients
/// cross.
[[nodiscard]] ZEMMATH_API bool FindLineIntersection(TLineCoefficients l1, TLineCoefficients l2,
                                                    C2DPoint& out);

} // namespace zem_math
