#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Splits an angle, less its whole turns, into degrees (0 to 359), minutes and seconds. Only `d`
/// carries the sign, so it is lost between -1 and 0 degrees. All parts are 0 for NaN, infinity and
/// the largest double.
ZEMMATH_API void DegreesToDMS(double degrees, int& d, int& m, double& s);

} // namespace zem_math
