#pragma once

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// The quadrant bearing of an azimuth in degrees: the angle from north or south towards east or
/// west, in [0, 90], with its letters. A negative azimuth first gets 360 added. 135 is S 45 E,
/// -45 is N 45 W, 90 is N 90 E and 270 is S 90 W. An azimuth outside [-360, 360], and NaN, comes
/// back as it is and writes no letters. Either pointer may be null; then that letter is not
/// written.
ZEMMATH_API double DegreesToQuadrantBearing(double azimuth, zem_utils::String* northSouth,
                                            zem_utils::String* eastWest);

} // namespace zem_math
