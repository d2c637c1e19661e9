#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

class CHorzAndVertAlnt;

/// Divides the closed boundary of `boundaryAlignment` by a straight line through `point`, so that
/// the part met first when walking from the point clockwise on the map (`clockwise`) or
/// counter-clockwise has `targetArea` m^2 (within 0.001).
///
/// A boundary of three or more pieces is divided by `divideAreaIteratively` from the point, which
/// must be a vertex, towards its neighbour in that sense; a target above the area enlarges the
/// boundary by a triangle on the other side instead, which must not cross itself. A boundary of
/// two pieces (a circle in two halves, a lens, a circular segment, a crescent) cannot be enlarged:
/// where both pieces bulge outward the far end follows from circular segments; a crescent, whose
/// arcs turn opposite ways, is divided by swinging the line about the point, and may be refused.
///
/// On success `result` holds the part (`makeAlignmentFromBoundary`, heights from
/// `boundaryAlignment`) and `farEnd` the other end of the line. False, with both untouched but for
/// `farEnd` when only the conversion fails, when the boundary cannot be built or measured, the
/// target is NaN, not positive or (for two pieces) above the area, the point is not a vertex, or
/// no division is found; a division is never handed back unless its part measures the target.
ZEMMATH_API bool splitAreaThroughPoint(const C2DPoint& point, double targetArea,
                                       const CHorzAndVertAlnt& boundaryAlignment, bool clockwise,
                                       CHorzAndVertAlnt& result, C2DPoint& farEnd);

} // namespace zem_math
