#pragma once

#include <zemmath/cogo/spatial/spatial_result.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// A circle in space; all zeros by default.
struct Circle3DResult {
    TCoord3 centre;
    TCoord3 normal; ///< Unit normal of the circle's plane; never points down.
    double radius = 0.0;
};

/// The circle through three points in space, good to 5e-8 m at grid coordinates. Returns
/// `kSpatialSolved`, or, with `out` untouched, `kSpatialFailed` when a point lacks a coordinate and
/// `kSpatialCollinear` when the points lie within 1e-8 m of one line.
[[nodiscard]] ZEMMATH_API int Get3DCircleFrom3Points(Circle3DResult& out, const TCoord3& p1,
                                                     const TCoord3& p2, const TCoord3& p3);

} // namespace zem_math
