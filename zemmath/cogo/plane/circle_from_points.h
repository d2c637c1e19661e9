#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>

namespace zem_math {

/// A circle constructed from points: its centre and radius, and the first two of those points.
class ZEMMATH_API CArcPointsRadius {
public:
    /// Three points at (0, 0) and no radius.
    CArcPointsRadius();
    CArcPointsRadius(const CArcPointsRadius&) = default;
    CArcPointsRadius& operator=(const CArcPointsRadius& other);

    C2DPoint centre;
    C2DPoint firstPoint;
    C2DPoint secondPoint;
    double radius = kLargestDouble; ///< The default means that none is set.
};

/// The circle through three points, good to 5e-8 m at grid coordinates. False, with `out`
/// untouched, when the points lie within 1e-8 m of one line (two equal points do) or are not
/// finite.
[[nodiscard]] ZEMMATH_API bool GetCentreFrom3Points(C2DPoint p1, C2DPoint p2, C2DPoint p3,
                                                    CArcPointsRadius& out);

/// The circle through `p1` and `p2` whose centre lies on the normal at `p3` to the line from `p3`
/// to `p4`. When `p3` is `p1` or `p2`, that line is its tangent. False, with `out` untouched, when
/// the chord and the line are parallel within 1e-8 m, either has no length, or a point is not
/// finite.
[[nodiscard]] ZEMMATH_API bool GetCentreRadiusFrom4Points(C2DPoint p1, C2DPoint p2, C2DPoint p3,
                                                          C2DPoint p4, CArcPointsRadius& out);

} // namespace zem_math
