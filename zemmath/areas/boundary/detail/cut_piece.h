#pragma once

#include <zemmath/areas/boundary/area_segment.h>

namespace zem_math::detail {

/// Appends to `out` the part of `piece` between `point` and one end, as `TAreaSegment::cutPart`
/// makes it: from the start with `fromStart`, else to the end. False, `out` unchanged, when that
/// part would be empty or cannot be measured.
[[nodiscard]] inline bool cutInto(TBoundary& out, const TAreaSegment& piece, const TCoord3& point,
                                  bool fromStart) {
    TAreaSegment part;
    if (!piece.cutPart(part, point, fromStart)) {
        return false;
    }
    out.push_back(part);
    return true;
}

} // namespace zem_math::detail
