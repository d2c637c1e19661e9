#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The Gaussian mean radius of curvature sqrt(M N) = a sqrt(1 - e²) / (1 - e² sin² latitude), in
/// metres, of the ellipsoid of semi-major axis `a` (metres) and inverse flattening
/// `inverseFlattening`, at `latitude` degrees; e² = (2 - f) f. No failure value: an inverse
/// flattening of 0 gives NaN, an axis of 0 gives 0.
[[nodiscard]] ZEMMATH_API double GaussianMeanRadius(double a, double inverseFlattening,
                                                    double latitude);

} // namespace zem_math
