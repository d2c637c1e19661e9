/*
 * Computes the radius from the flattening; it grows from `a * (1 - f)` at the equator to `a / (1 -
 * f)` at the poles.
 */
#include <zemmath/cogo/geographic/gaussian_radius.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

double GaussianMeanRadius(double a, double inverseFlattening, double latitude) {
    const double f = 1.0 / inverseFlattening;
    const double e2 = (2.0 - f) * f;
    const double s = std::sin(latitude * kRadiansPerDegree);
    return a * std::sqrt(1.0 - e2) / (1.0 - e2 * s * s);
}

} // namespace zem_math
