#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/geodesy/elevation_factor.h>

namespace zem_math {

namespace {

/// A radius up to this many metres asks for the mean earth radius.
constexpr double kLargestDefaultRadius = 1.0;

} // namespace

double ElevationFactor(double height, double radius) {
    const double r = radius <= kLargestDefaultRadius ? kMeanEarthRadius : radius;
    return 1.0 + height / r;
}

} // namespace zem_math
