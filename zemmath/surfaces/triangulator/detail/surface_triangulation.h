#pragma once

#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/progress_callback.h>
#include <zemmath/surfaces/triangulator/triangulateio.h>

#include <array>
#include <cstdint>
#include <vector>

namespace zem_math {

/// What a surface hands to the triangulator: its own points, read where they are, so that a build
/// holds one copy of them.
struct SurfaceTriangulationInput {
    /// The surface's point list: plan position (first, second) and height.
    const TCartesianVector3* points = nullptr;
    /// Input point i is `points[rows[i]]`; no two of them share a plan position.
    const std::int32_t* rows = nullptr;
    std::int32_t count = 0;
    /// The segments (numbered from 0), holes and regions; its points are not read.
    const triangulateio* constraints = nullptr;
    /// Keep the whole convex hull (the switch c) rather than clear it from the outside inwards.
    bool keepConvexHull = true;
};

/// What the triangulator hands back to a surface.
struct SurfaceTriangulation {
    /// Counter-clockwise in (first, second). A corner below the input count is an input number;
    /// input count + k is `crossings[k]`.
    std::vector<std::array<std::int32_t, 3>> triangles;
    /// The points inserted where segments cross that a triangle uses, in the order found, each
    /// with the height interpolated along one of its segments.
    std::vector<TCartesianVector3> crossings;
};

namespace detail {

/// The triangulation of `triangulate` under the switches "pzj" (and c when `keepConvexHull`),
/// written straight into `out`, which must be empty. The same result codes; on failure `out` is
/// empty. Exceptions escape as from `triangulate`: a lack of memory, a system error, and what
/// `callback` throws, as it threw it.
int triangulateSurface(const SurfaceTriangulationInput& input, SurfaceTriangulation& out,
                       IProgressCallback* callback);

} // namespace detail
} // namespace zem_math
