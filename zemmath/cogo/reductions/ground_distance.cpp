/*
 * Scales distances between the ellipsoid and a height, and measures straight chords between
 * geodetic points. The scaling functions get a radius from `GaussianMeanRadius`, reject one that
 * is too small, and pass the scaled value through `storeFinite`, so a failure leaves the result
 * alone. The chord takes another path: `geodeticToEcef` turns both ends into earth-centred
 * coordinates, and their difference gives the length.
 */
#include <zemmath/cogo/reductions/ground_distance.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

// Keeps the radius away from zero, as the ground formulas divide by it.
constexpr double kSmallestRadius = 1e-5;
// This limit and the three constants below serve `geodeticToEcef` alone; the scaling functions
// pass their ellipsoid on as given.
constexpr double kSmallestInverseFlattening = 0.1;
constexpr double kDefaultInverseFlattening = 298.257222101;
constexpr double kSmallestSemiMajorAxis = 5e6;
constexpr double kDefaultSemiMajorAxis = 6378137.0;

/// Stores `value` in `result` when it is finite, as a NaN or infinite height or distance would
/// not give it; false, `result` untouched, otherwise.
bool storeFinite(double value, double& result) {
    if (!std::isfinite(value)) {
        return false;
    }
    result = value;
    return true;
}

double eccentricitySquared(double inverseFlattening) {
    // For 298.257222101, f is about 0.0033528 and the result about 0.00669438.
    const double f = 1.0 / inverseFlattening;
    return (2.0 - f) * f;
}

} // namespace

bool GetGroundDistance(double distance, double height, double a, double inverseFlattening,
                       double latitude, double& result) {
    const double radius = GaussianMeanRadius(a, inverseFlattening, latitude);
    // Written as a negated `>=` so that a NaN radius is rejected too.
    if (!(radius >= kSmallestRadius)) {
        return false;
    }
    // With a radius of 6,380,000 m and a height of 638 m the factor is 1.0001, so 1000 m becomes
    // 1000.1 m.
    return storeFinite((radius + height) / radius * distance, result);
}

bool GetGeodeticDistance(double distance, double height, double a, double inverseFlattening,
                         double latitude, double& result) {
    const double radius = GaussianMeanRadius(a, inverseFlattening, latitude);
    if (!(radius >= kSmallestRadius)) {
        return false;
    }
    // A height of minus the radius makes the divisor 0; the quotient is then not finite and
    // `storeFinite` refuses it.
    return storeFinite(radius / (radius + height) * distance, result);
}

namespace {

/// The mean Gaussian radius of two latitudes; false when either radius is too small.
bool meanRadius(double a, double inverseFlattening, double latitude1, double latitude2,
                double& radius) {
    const double radius1 = GaussianMeanRadius(a, inverseFlattening, latitude1);
    const double radius2 = GaussianMeanRadius(a, inverseFlattening, latitude2);
    // Each radius is tested before averaging, since the mean would hide a bad one: 0 and 6,380,000
    // average to a plausible-looking 3,190,000.
    if (!(radius1 >= kSmallestRadius) || !(radius2 >= kSmallestRadius)) {
        return false;
    }
    radius = (radius1 + radius2) * 0.5;
    return true;
}

} // namespace

bool GetGroundDistanceMean(double distance, double height1, double height2, double a,
                           double inverseFlattening, double latitude1, double latitude2,
                           double& result) {
    double radius = 0.0;
    if (!meanRadius(a, inverseFlattening, latitude1, latitude2, radius)) {
        return false;
    }
    const double height = (height1 + height2) * 0.5;
    // Heights and radii are averaged separately and the factor is formed once, not as the mean of
    // two factors.
    return storeFinite((height + radius) / radius * distance, result);
}

bool GetGeodeticDistanceMean(double distance, double height1, double height2, double a,
                             double inverseFlattening, double latitude1, double latitude2,
                             double& result) {
    double radius = 0.0;
    if (!meanRadius(a, inverseFlattening, latitude1, latitude2, radius)) {
        return false;
    }
    const double height = (height1 + height2) * 0.5;
    return storeFinite(radius / (height + radius) * distance, result);
}

void geodeticToEcef(double a, double inverseFlattening, double xyz[3], const double geodetic[3]) {
    // An inverse flattening of 0 therefore selects the default, not a sphere. The size is
    // compared, so negative values beyond the limit are kept, and NaN passes through into the
    // coordinates.
    if (std::abs(inverseFlattening) < kSmallestInverseFlattening) {
        inverseFlattening = kDefaultInverseFlattening;
    }
    if (std::abs(a) < kSmallestSemiMajorAxis) {
        a = kDefaultSemiMajorAxis;
    }
    const double e2 = eccentricitySquared(inverseFlattening);
    const double phi = geodetic[0] * kRadiansPerDegree;
    const double lambda = geodetic[1] * kRadiansPerDegree;
    // All three inputs are in locals before the first write to `xyz`, so both arguments may be the
    // same array.
    const double height = geodetic[2];
    const double sine = std::sin(phi);
    // The radius of curvature across the meridian: it equals `a` on the equator and is largest at
    // the poles.
    const double n = a / std::sqrt(1.0 - e2 * sine * sine);
    xyz[0] = (n + height) * std::cos(phi) * std::cos(lambda);
    xyz[1] = (n + height) * std::cos(phi) * std::sin(lambda);
    // The factor 1 - e2 accounts for the flattening. At the pole with height 0 and the default
    // ellipsoid this gives about 6,356,752 m, against 6,378,137 m on the equator.
    xyz[2] = ((1.0 - e2) * n + height) * sine;
}

bool getObservationDistance3D(double a, double inverseFlattening, const double* first,
                              const double* second, double& distance) {
    // `geodeticToEcef` reads its points without a null test, so it has to happen here.
    if (first == nullptr || second == nullptr) {
        return false;
    }
    double from[3] = {0.0, 0.0, 0.0};
    double to[3] = {0.0, 0.0, 0.0};
    geodeticToEcef(a, inverseFlattening, from, first);
    geodeticToEcef(a, inverseFlattening, to, second);
    const double dx = to[0] - from[0];
    const double dy = to[1] - from[1];
    const double dz = to[2] - from[2];
    // The chord, not the way along the surface: two equator points 90 degrees apart at height 0
    // are a * sqrt(2), about 9,020,048 m, apart on the default ellipsoid.
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!std::isfinite(length)) {
        return false;
    }
    distance = length;
    return true;
}

} // namespace zem_math
