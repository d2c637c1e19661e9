/*
 * Derives an ellipsoid's constants once, at construction, and shares one WGS84 instance by
 * reference.
 */
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/geodesy/ellipsoid_constants.h>

#include <cmath>

namespace zem_math {

namespace {

constexpr double kWgs84Eccentricity = 0.0818191913305;

} // namespace

// Members initialise in declaration order, so e2 must stay declared before ep2 and c, and ep2
// before onePlusEp2.
TEllipsoidConstants::TEllipsoidConstants(double semiMajorAxis, double eccentricity)
    : a(semiMajorAxis), e(eccentricity), e2(eccentricity * eccentricity), ep2(e2 / (1.0 - e2)),
      onePlusEp2(1.0 + ep2), c(semiMajorAxis / std::sqrt(1.0 - e2)) {}

const TEllipsoidConstants& GetWgs84Ellipsoid() {
    static const TEllipsoidConstants wgs84(kWgs84SemiMajorAxis, kWgs84Eccentricity);
    return wgs84;
}

} // namespace zem_math
