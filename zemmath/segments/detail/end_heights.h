#pragma once

#include <zemmath/foundation/points/coord3.h>

#include <cmath>

namespace zem_math::detail {

/// The height that a segment stores for an end at `point`: NaN when the point has none.
inline double heightOrNan(const TCoord3& point) {
    return point.isZValid() ? point[2] : kNaN;
}

/// Hands out a stored end height; false, with `height` untouched, when it is not finite.
inline bool readHeight(double stored, double& height) {
    if (!std::isfinite(stored)) {
        return false;
    }
    height = stored;
    return true;
}

} // namespace zem_math::detail
