/*
 * Splits the magnitude of an angle from degrees down to seconds, carries upwards where rounding
 * has filled a unit, and puts the sign back last.
 */
#include <zemmath/foundation/angles/degrees_to_dms.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/saturating_cast.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

void DegreesToDMS(double degrees, int& d, int& m, double& s) {
    const bool isSet = std::isfinite(degrees) && degrees != kLargestDouble;
    const double magnitude = isSet ? std::fmod(std::abs(degrees), kFullTurnDegrees) : 0.0;
    double wholeDegrees = std::floor(magnitude);
    const double minutes = (magnitude - wholeDegrees) * kMinutesPerDegree;
    double wholeMinutes = std::floor(minutes);
    s = (minutes - wholeMinutes) * kSecondsPerMinute;

    // The carries must run from seconds to degrees, as each may cause the next: 359, 59, 60
    // becomes 359, 60, 0, then 360, 0, 0 and finally 0, 0, 0.
    if (isZero(s - kSecondsPerMinute)) {
        s = 0.0;
        wholeMinutes += 1.0;
    }
    if (wholeMinutes >= kMinutesPerDegree) {
        wholeMinutes = 0.0;
        wholeDegrees += 1.0;
    }
    if (wholeDegrees >= kFullTurnDegrees) {
        wholeDegrees -= kFullTurnDegrees;
    }
    d = saturatingCast(degrees < 0.0 ? -wholeDegrees : wholeDegrees);
    m = saturatingCast(wholeMinutes);
}

} // namespace zem_math
