/*
 * Converts between metric offsets and degrees on a sphere. The three conversions to degrees differ
 * in their radius: the caller's plus a height, the WGS84 Gaussian one at the mean latitude, or a
 * fixed mean earth radius. They all find the new latitude first, because the east offset is laid
 * along the parallel midway between the old and new latitudes. `GeoBearing` takes its direction
 * from the offsets of `GeoOffsets`.
 */
#include <zemmath/cogo/geographic/gaussian_radius.h>
#include <zemmath/cogo/geographic/geo_offsets.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/geodesy/gaussian_mean_radius.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// Where the cosine of a latitude is smaller, a parallel has no length to lay an offset along.
constexpr double kShortestParallel = 1e-6;

/// Degrees of arc per metre on the sphere of radius 6,371,000 m.
constexpr double kDegreesPerMetreOnMeanSphere = 8.993216059187306e-6;

double wgs84Radius(double latitude) {
    return GaussianMeanRadius(kWgs84SemiMajorAxis, kWgs84InverseFlattening, latitude);
}

} // namespace

void GetOffsetInDegrees(double& latitude, double& longitude, double latitude1, double longitude1,
                        double north, double east, double height, double radius) {
    // A zero radius asks for the WGS84 one at the start latitude; `height` is added in either
    // case.
    if (isZero(radius)) {
        radius = GaussianMeanRadiusWgs84(latitude1);
    }
    const double rh = height + radius;
    const double newLatitude = north / rh * kDegreesPerRadian + latitude1;
    // Half the sum of the latitudes is the mean latitude, so `c` is the metres per radian of
    // longitude there.
    const double c = std::cos((newLatitude + latitude1) * (kRadiansPerDegree / 2.0)) * rh;
    longitude = isZero(c) ? longitude1 : east / c * kDegreesPerRadian + longitude1;
    latitude = newLatitude;
}

void GeoOffsets(double latitude1, double longitude1, double latitude2, double longitude2,
                double& east, double& north) {
    // `GetMetresFromGeoDelta` takes north before east, the reverse of this function's own order.
    GetMetresFromGeoDelta(north, east, latitude1, longitude1, latitude2, longitude2, 0.0, 0.0);
}

double GeoBearing(double latitude1, double longitude1, double latitude2, double longitude2) {
    double east = 0.0;
    double north = 0.0;
    GeoOffsets(latitude1, longitude1, latitude2, longitude2, east, north);
    return GetSafeBearing(east, north);
}

void GetGeoOffsetFromMetres(double latitude, double longitude, double east, double north,
                            double& newLatitude, double& newLongitude) {
    // A first latitude on the sphere of the start gives the mean latitude, on whose sphere the
    // offsets are laid.
    const double firstLatitude = north / wgs84Radius(latitude) * kDegreesPerRadian + latitude;

    const double meanLatitude = (firstLatitude + latitude) / 2.0;
    const double rm = wgs84Radius(meanLatitude);
    const double cm = std::cos(meanLatitude * kRadiansPerDegree);
    // Starts again from the original latitude with the better radius; the first latitude serves
    // only to find the mean.
    const double secondLatitude = north / rm * kDegreesPerRadian + latitude;
    // The test also catches negative cosines, so a mean latitude on or past a pole keeps the start
    // longitude instead of dividing by almost nothing.
    newLongitude =
        cm < kShortestParallel ? longitude : east * kDegreesPerRadian / (cm * rm) + longitude;
    newLatitude = secondLatitude;
}

void ConvertMetresToDegrees(double latitude1, double longitude1, double distance, double angle1,
                            double angle2, double& latitude, double& longitude) {
    // Only the sum of the angles counts, from north towards east: 30 and 60 make 90 degrees, which
    // sends the whole distance east.
    const double alpha = (angle1 + angle2) * kRadiansPerDegree;
    // A distance of 111,195 m due north adds 1 degree.
    const double newLatitude =
        latitude1 + std::cos(alpha) * distance * kDegreesPerMetreOnMeanSphere;
    const double c =
        std::cos((newLatitude + latitude1) * (kRadiansPerDegree / 2.0)) * kMeanEarthRadius;
    longitude = c < kShortestParallel
                    ? longitude1
                    : std::sin(alpha) / c * distance * kDegreesPerRadian + longitude1;
    latitude = newLatitude;
}

} // namespace zem_math
