/*
 * Turns earth-centred vectors into north, east and up: computeSubGeodetic and computeAddGeodetic
 * form the vector with the point arithmetic functions and pass it to convertPointGeodetic, which
 * takes the position's degrees to radians, rotates and tests for NaN.
 */
#include <zemmath/cogo/geocentric/geodetic_cartesian.h>
#include <zemmath/foundation/units/angle_units.h>
#include <zemmath/survey/points/geodetic_difference.h>
#include <zemmath/survey/points/point_arithmetic.h>

#include <cmath>

namespace zem_math {

bool convertPointGeodetic(const TCoord3& position, const double* difference, double* destination) {
    const double latitude = DegreesToRadians360(position[0], false);
    const double longitude = DegreesToRadians360(position[1], false);
    // The local copies let `destination` be the same array as `difference`.
    const double in[3] = {difference[0], difference[1], difference[2]};
    double out[3] = {};
    xyzToNeu(latitude, longitude, in, out);
    for (int i = 0; i < 3; ++i) {
        destination[i] = out[i];
    }
    return !std::isnan(out[0]) && !std::isnan(out[1]) && !std::isnan(out[2]);
}

bool computeSubGeodetic(const TCoord3& a, const TCoord3& b, const TCoord3& position,
                        double* destination) {
    double difference[3] = {};
    if (!computeSubPoints(a, b, difference)) {
        return false;
    }
    return convertPointGeodetic(position, difference, destination);
}

bool computeAddGeodetic(const TCoord3& a, const TCoord3& b, const TCoord3& c, const TCoord3& d,
                        const TCoord3& position, double* destination) {
    // The full mask makes computeAddPoints return true whatever the values, so its result is
    // dropped and the NaN test is left to convertPointGeodetic.
    TCoord3 sum(TCoord3::kMaskAll);
    static_cast<void>(computeAddPoints(a, b, c, d, sum));
    const double values[3] = {sum.x, sum.y, sum.z};
    return convertPointGeodetic(position, values, destination);
}

} // namespace zem_math
