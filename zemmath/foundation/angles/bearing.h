#pragma once

/// \file
/// Directions from loose coordinate differences.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

/// atan2(y, x) in radians; 0 when both are within 1e-12 of zero.
[[nodiscard]] inline double atan2Safe(double y, double x) {
    return isZero(y) && isZero(x) ? 0.0 : std::atan2(y, x);
}

/// The bearing of a displacement in degrees, from North towards East, in [0, 360) (a hair west of
/// North rounds to 360.0); 0 for no displacement (both differences within 1e-12 m). East comes
/// first. Exported, so that a host may also bind it by name.
/// @param deltaEast the difference of the East coordinates (metres, or any unit shared with
///        `deltaNorth`)
/// @param deltaNorth the difference of the North coordinates (the same unit)
/// @return the bearing (degrees)
[[nodiscard]] ZEMMATH_API double GetSafeBearing(double deltaEast, double deltaNorth);

/// `GetSafeBearing` from point 1 to point 2. The direction is measured from the axis of each
/// point's second argument towards that of its first, so a bearing needs East first.
/// @param east1, north1 point 1, EAST FIRST (metres)
/// @param east2, north2 point 2, EAST FIRST (metres)
/// @return the bearing (degrees)
[[nodiscard]] inline double AzimuthDegrees(double east1, double north1, double east2,
                                           double north2) {
    return GetSafeBearing(east2 - east1, north2 - north1);
}

} // namespace zem_math
