#pragma once

#include <zemmath/foundation/points/coord3.h>

namespace zem_math::detail {

/// Points of a boundary closer than this in plan, in metres, are one vertex: a crossing this near
/// a vertex, and a point of a division this near a vertex, is that vertex.
inline constexpr double kVertexTolerance = 1e-6;

/// Whether `p` and `q` are one vertex by `kVertexTolerance`.
[[nodiscard]] inline bool isSameVertex(const TCoord3& p, const TCoord3& q) {
    return p.isEqualXY(q, kVertexTolerance);
}

} // namespace zem_math::detail
