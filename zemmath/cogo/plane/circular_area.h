#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Area of the sector with the central angle `angle`, in radians. Always true.
ZEMMATH_API bool AreaOfSector(double radius, double angle, double& area);

/// Area between the arc with the central angle `angle` (radians, up to 2 pi) and its chord.
/// Always true.
ZEMMATH_API bool AreaOfCircularSegment(double radius, double angle, double& area);

} // namespace zem_math
