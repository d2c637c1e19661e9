#pragma once

/// \file
/// Lines through a point at a bearing, in the form a x + b y = c, where x is EAST and y NORTH.
/// Bearings are in DEGREES from North towards East. Every point here is EAST FIRST, in the
/// arguments as in the outputs; the other line functions of cogo (circle_tangents.h,
/// slope_lines.h) take no angle.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The line through (`x`, `y`) at `bearing`: a = cos, b = -sin of the bearing. Returns `c`.
ZEMMATH_API double DefineLineByBearing(double bearing, double x, double y, double& a, double& b,
                                       double& c);

/// The crossing (`x`, `y`) of the lines through point 1 and point 2 at their bearings, computed
/// relative to point 1: as good at grid coordinates as at the origin. False, with both outputs
/// set to 1e30, for parallel lines (the sine of the angle between them within 1e-13) and for
/// lines that cross at so small an angle that the rounding of the computation alone could move
/// the crossing by more than 1 mm, or a millionth of its distance where that is more. Measured on
/// points 0.5 to 30 km from the crossing, at the origin and at grid coordinates: every crossing
/// at 2e-7 radians or more is taken and none below 1e-9 radians (below 2e-9 beyond 1 km); in
/// between the figure decides: at 3e-8 radians nine in ten of the drawn crossings are taken (those
/// refused have one point many times farther off than the other), at 5e-9 radians a sixth to four
/// fifths.
[[nodiscard]] ZEMMATH_API bool CrossTwoBearings(double x1, double y1, double bearing1, double x2,
                                                double y2, double bearing2, double& x, double& y);

} // namespace zem_math
