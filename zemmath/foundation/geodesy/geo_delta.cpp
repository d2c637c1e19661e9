#include <zemmath/foundation/geodesy/gaussian_mean_radius.h>
#include <zemmath/foundation/geodesy/geo_delta.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// The difference of two longitudes in degrees, taken the short way round, in [-180, 180]. Taking
/// the difference before reducing it keeps the digits of a short line near longitude 0.
double shortLongitudeDifference(double longitude1, double longitude2) {
    double difference = std::fmod(longitude2 - longitude1, kFullTurnDegrees);
    if (difference > kHalfTurnDegrees) {
        difference -= kFullTurnDegrees;
    } else if (difference < -kHalfTurnDegrees) {
        difference += kFullTurnDegrees;
    }
    return difference;
}

} // namespace

void GetMetresFromGeoDelta(double& north, double& east, double latitude1, double longitude1,
                           double latitude2, double longitude2, double height, double radius) {
    if (isZero(radius)) {
        radius = (GaussianMeanRadiusWgs84(latitude1) + GaussianMeanRadiusWgs84(latitude2)) / 2.0;
    }
    const double metresPerDegree = (height + radius) * kRadiansPerDegree;
    const double meanLatitude = (latitude1 + latitude2) * (kRadiansPerDegree / 2.0);
    const double dLongitude = shortLongitudeDifference(longitude1, longitude2);
    north = (latitude2 - latitude1) * metresPerDegree;
    east = dLongitude * std::cos(meanLatitude) * metresPerDegree;
}

} // namespace zem_math
