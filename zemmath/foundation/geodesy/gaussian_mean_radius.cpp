#include <zemmath/foundation/geodesy/gaussian_mean_radius.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

/// b = a sqrt(1 - e^2) and e^2 of WGS84.
constexpr double kWgs84SemiMinorAxis = 6356752.314245179;
constexpr double kWgs84EccentricitySquared = 0.006694379990141317;

} // namespace

double GaussianMeanRadiusWgs84(double latitude) {
    const double s = std::sin(latitude * kRadiansPerDegree);
    return kWgs84SemiMinorAxis / (1.0 - kWgs84EccentricitySquared * s * s);
}

} // namespace zem_math
