/*
 * Moves a latitude and longitude by metric offsets on a sphere. shiftGeographicRotated first turns
 * the offsets of a tilted frame into east, north and up, passes north and east to shiftGeographic
 * and adds up to the height. shiftGeographic takes the north step, folds the result at a pole and
 * only then converts the east step into degrees.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/geodesy/geographic_shift.h>

#include <cmath>

namespace zem_math {

namespace {

/// Degrees of arc per metre on the sphere of radius 6,378,137 m.
constexpr double kDegreesPerMetre = 8.983152841195214e-6;

/// The latitude brought into [-90, 90], reflected at a pole it has passed; a reflection turns the
/// longitude by half a turn.
void foldOverPole(double& latitude, double& longitude) {
    // After this wrap one reflection is enough: latitude 95 becomes 180 - 95 = 85, and -95 becomes
    // -180 + 95 = -85. The longitude may leave its range here; shiftGeographic wraps it at the
    // end.
    latitude = wrapToRange(latitude, -kHalfTurnDegrees, kHalfTurnDegrees);
    if (latitude > kQuarterTurnDegrees) {
        latitude = kHalfTurnDegrees - latitude;
        longitude += kHalfTurnDegrees;
    } else if (latitude < -kQuarterTurnDegrees) {
        latitude = -kHalfTurnDegrees - latitude;
        longitude += kHalfTurnDegrees;
    }
}

double squared(double x) {
    return x * x;
}

} // namespace

double sphereDegreesPerMetre(double latitude, double east) {
    const double c = std::cos(latitude * kRadiansPerDegree);
    // Parallels shrink with the cosine: 1000 m east is about 0.00898 degrees at the equator and
    // twice that at latitude 60. The test avoids a division by almost zero at a pole.
    return isZero(c) ? 0.0 : east / c * kDegreesPerMetre;
}

void shiftGeographic(double north, double east, double& latitude, double& longitude) {
    double newLatitude = latitude + north * kDegreesPerMetre;
    double newLongitude = longitude;
    foldOverPole(newLatitude, newLongitude);
    // The parallel is that of the folded latitude, after the north step, so swapping the two steps
    // would change the result.
    newLongitude += sphereDegreesPerMetre(newLatitude, east);
    latitude = newLatitude;
    longitude = wrapToRange(newLongitude, -kHalfTurnDegrees, kHalfTurnDegrees);
}

void shiftGeographicRotated(double d1, double d2, double d3, double g1, double g2, double g3,
                            double sd1, double sd2, double sd3, double& latitude, double& longitude,
                            double& height, double* northVariance, double* eastVariance,
                            double* upVariance) {
    // The suffixes do not follow the angles: c1 and s1 belong to g3, c2 and s2 to g1, c3 and s3 to
    // g2. The variances v1 to v3 below do follow g1 to g3.
    const double c1 = std::cos(g3);
    const double s1 = std::sin(g3);
    const double c2 = std::cos(g1);
    const double s2 = std::sin(g1);
    const double c3 = std::cos(g2);
    const double s3 = std::sin(g2);

    // These three sums are the rows of one rotation, so the offset keeps its length. With only g3
    // set, to a quarter turn, d1 = 10 gives east = -10 and north = 0.
    const double east =
        -c2 * s1 * d1 + (c3 * c1 - s3 * s2 * s1) * d2 + (s3 * c1 + c3 * s2 * s1) * d3;
    const double north =
        c2 * c1 * d1 + (c3 * s1 + s3 * s2 * c1) * d2 + (s3 * s1 - c3 * s2 * c1) * d3;
    const double up = s2 * d1 - s3 * c2 * d2 + c3 * c2 * d3;
    shiftGeographic(north, east, latitude, longitude);
    height += up;

    // The position and height have already moved at this point; null pointers only skip the
    // variances.
    if (northVariance == nullptr && eastVariance == nullptr && upVariance == nullptr) {
        return;
    }
    const double a1 = std::abs(d1);
    const double a2 = std::abs(d2);
    const double a3 = std::abs(d3);
    const double v1 = sd1 * sd1;
    const double v2 = sd2 * sd2;
    const double v3 = sd3 * sd3;
    // The squares follow the partial derivatives of east by g3, g1 and g2, in that order. With all
    // angles 0, d1 = 100, d2 = d3 = 0 and sd3 = 0.001, the result is 100² x 0.001² = 0.01.
    if (eastVariance != nullptr) {
        *eastVariance =
            squared(std::abs(c2 * c1) * a1 + std::abs(c3 * s2 * c1 - s3 * s1) * a3 +
                    std::abs(c3 * s1 + s3 * s2 * c1) * a2) *
                v3 +
            squared(std::abs(s2 * s1) * a1 + std::abs(c3 * c2 * s1) * a3 +
                    std::abs(s3 * c2 * s1) * a2) *
                v1 +
            squared((-s3 * c1 - c3 * s2 * s1) * a2 + (c3 * c1 - s3 * s2 * s1) * a3) * v2;
    }
    if (northVariance != nullptr) {
        *northVariance =
            squared(std::abs(c2 * s1) * a1 + std::abs(s3 * c1 + c3 * s2 * s1) * a3 +
                    std::abs(c3 * c1 - s3 * s2 * s1) * a2) *
                v3 +
            squared(std::abs(s2 * c1) * a1 + std::abs(c3 * c2 * c1) * a3 +
                    std::abs(s3 * c2 * c1) * a2) *
                v1 +
            squared((c3 * s2 * c1 - s3 * s1) * a2 + (c3 * s1 + s3 * s2 * c1) * a3) * v2;
    }
    // There is no v3 term because up does not depend on g3.
    if (upVariance != nullptr) {
        *upVariance =
            squared(std::abs(c2) * a1 + std::abs(c3 * s2) * a3 + std::abs(s3 * s2) * a2) * v1 +
            squared(std::abs(s3 * c2) * a3 + std::abs(c3 * c2) * a2) * v2;
    }
}

} // namespace zem_math
