#pragma once

/// \file
/// Lines through a point at a bearing, in the form a x + b y = c, where x is EAST and y NORTH.
/// Bearings are in DEGREES from North towards East.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The line through (`x`, `y`) at `bearing`: a = cos, b = -sin of the bearing. Returns `c`.
ZEMMATH_API double DefineLineByBearing(double bearing, double x, double y, double& a, double& b,
                                       double& c);

/// The crossing (`x`, `y`) of the lines through point 1 and point 2 at their bearings. False for
/// parallel lines (their sines differ by less than 1e-13), with both outputs set to 1e30.
[[nodiscard]] ZEMMATH_API bool CrossTwoBearings(double x1, double y1, double bearing1, double x2,
                                                double y2, double bearing2, double& x, double& y);

} // namespace zem_math
