#pragma once

/// \file
/// Interpolation along the straight line through (x0, y0, z0) and (x1, y1, z1). Beyond either end
/// the line is extended. When the given coordinate changes by no more than 1e-12 along the segment,
/// the outputs are those of the first end.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The `y` of the line at `x`.
ZEMMATH_API void InterpolateLinearPoints(double x0, double y0, double x1, double y1, double x,
                                         double& y);

/// The `x` and the height `z` of the line at `y`.
ZEMMATH_API void InterpolateLinearHeight(double x0, double y0, double z0, double x1, double y1,
                                         double z1, double y, double& x, double& z);

/// The `y` and the height `z` of the line at `x`.
ZEMMATH_API void InterpolateLinearPointsHeight(double x0, double y0, double z0, double x1,
                                               double y1, double z1, double x, double& y,
                                               double& z);

} // namespace zem_math
