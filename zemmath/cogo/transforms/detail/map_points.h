#pragma once

#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

#include <algorithm>
#include <vector>

namespace zem_math::detail {

/// Replaces `out` by the points with their plan positions mapped by `mapPlan` (a `C2DPoint` from a
/// `C2DPoint`) and their heights raised by `dz`. An image keeps a mask bit only where its new value
/// is valid. `out` may be `points` itself.
template <typename MapPlan>
void mapPoints(const std::vector<TCoord3>& points, std::vector<TCoord3>& out, double dz,
               MapPlan mapPlan) {
    out.resize(points.size());
    std::transform(points.begin(), points.end(), out.begin(), [&](const TCoord3& point) {
        const C2DPoint plan = mapPlan(point.get2D());
        return TCoord3(plan.x, plan.y, point.z + dz, point.mask);
    });
}

} // namespace zem_math::detail
