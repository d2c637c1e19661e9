#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// The key points of an IP curve, all (North, East) in metres and (0, 0) by default: where the
/// entry spiral, the arc and the exit spiral begin, and the intersection point of the tangents.
struct ZEMMATH_API TIpKeyPoints {
    C2DPoint spiralInStart;
    C2DPoint arcStart;
    C2DPoint spiralOutStart;
    C2DPoint intersectionPoint;
};

} // namespace zem_math
