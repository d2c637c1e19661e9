#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/foundation/points/coord3.h>

#include <vector>

namespace zem_math::detail {

/// Whether the ray from `point` through `far` crosses the closed run of `pieces` (a gap between a
/// piece's end and the next one's start is closed by a straight) an odd number of times, decided
/// without rounding: the side of every vertex, of every arc's centre and of
/// `point` against every piece is an exact sign. A vertex on the ray's line counts as to its left,
/// as if the ray were moved an infinitesimal distance to its right, so a ray through a vertex, a
/// tangent or an arc's end counts each crossing once. An arc is the circle about its centre
/// through its start, swept in its turn's sense as far as the direction of its end, and from there
/// the radial straight to its end (a length that only rounding gives). For a point that lies on
/// no piece the answer is its exact side; for a point on a piece it is one of the two. Plan
/// coordinates must be finite.
[[nodiscard]] bool crossesAnOddNumberOfTimes(const std::vector<TAreaSegment>& pieces,
                                             const TCoord3& point, const TCoord3& far);

} // namespace zem_math::detail
