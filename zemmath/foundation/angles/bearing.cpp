/*
 * Adds a full turn to negative results: (-1, 0), due West, gives -90 and then 270.
 */
#include <zemmath/foundation/angles/bearing.h>

namespace zem_math {

double GetSafeBearing(double deltaEast, double deltaNorth) {
    const double degrees = atan2Safe(deltaEast, deltaNorth) * kDegreesPerRadian;
    return degrees < 0.0 ? degrees + kFullTurnDegrees : degrees;
}

} // namespace zem_math
