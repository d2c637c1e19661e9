#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The Gaussian mean radius of curvature of the WGS84 ellipsoid, sqrt(M N), in metres, at
/// `latitude` degrees: 6,356,752.3 m at the equator, 6,399,593.6 m at the poles. Any finite
/// latitude is accepted (the formula is periodic); NaN gives NaN.
[[nodiscard]] ZEMMATH_API double GaussianMeanRadiusWgs84(double latitude);

} // namespace zem_math
