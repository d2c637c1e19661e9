#pragma once

#include <zemmath/areas/boundary/area_segment.h>

#include <algorithm>

namespace zem_math::detail {

/// Whether the piece is an arc that could not be placed: its constructor found no centre or no
/// sweep and left its length 0, although its ends differ. Such an arc has no circular segment, and
/// every area, division and cut refuses a boundary that holds one.
[[nodiscard]] inline bool isUnplacedArc(const TAreaSegment& s) {
    return s.isArc() && s.length == 0.0 && !s.start.isEqualXY(s.end);
}

/// Whether the boundary holds an arc that could not be placed.
[[nodiscard]] inline bool holdsUnplacedArc(const TBoundary& boundary) {
    return std::any_of(boundary.begin(), boundary.end(), isUnplacedArc);
}

} // namespace zem_math::detail
