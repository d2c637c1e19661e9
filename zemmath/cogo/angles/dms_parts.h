#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Splits decimal degrees into whole degrees, whole minutes and seconds. The sign goes onto the
/// first part that is not zero: -10.5 gives (-10, 30, 0), -0.5 gives (0, -30, 0) and -0.001 gives
/// (0, 0, -3.6).
///
/// Beware: there is no carry. A value within 0.0001 minute below a whole minute is rounded UP to
/// that minute with 0 seconds, so the minutes can be 60 (10.99999999 gives (10, 60, 0)).
///
/// A value that is NaN, infinite or beyond 2^31 - 1 degrees in size gives (0, 0, NaN).
ZEMMATH_API void degreesToDmsParts(double degrees, int& wholeDegrees, int& minutes,
                                   double& seconds);

/// Decimal degrees from degrees, minutes and seconds, negative when any of the three is.
[[nodiscard]] ZEMMATH_API double dmsPartsToDegrees(int degrees, int minutes, double seconds);

} // namespace zem_math
