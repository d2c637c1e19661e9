#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/cogo/plane/circular_area.h>

#include <cmath>

namespace zem_math::detail {

/// The area between a piece and its chord, in square metres: 0 for a straight, the circular
/// segment for an arc. False for an arc whose radius is not positive or whose area is not finite.
[[nodiscard]] inline bool segmentArea(const TAreaSegment& piece, double& area) {
    if (!piece.isArc()) {
        area = 0.0;
        return true;
    }
    const double r = piece.radiusOrDirection;
    if (!(r > 0.0)) {
        return false;
    }
    (void)AreaOfCircularSegment(r, piece.length / r, area);
    return std::isfinite(area);
}

} // namespace zem_math::detail
