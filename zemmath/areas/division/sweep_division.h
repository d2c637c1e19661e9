#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

// Dividing a polygon given as a point list, by a line parallel to one of its edges or by a line
// through one of its vertices.
//
// Points are `C2DPoint` (North, East) in metres, areas square metres; the polygon closes from its
// last point back to its first. The leading `reserved` argument of both functions is never read;
// pass null. It keeps the exported signatures. Both append the part's points to `part` and leave
// the caller's other outputs as they were on failure, except as said.

/// Cuts from the polygon the part of `targetArea` m^2 next to the edge between the adjacent
/// vertices `vertexA` and `vertexB`, with a line parallel to that edge.
///
/// A line swept parallel to the edge across the polygon, vertex by vertex, records the area below
/// it wherever it meets exactly two edges; a binary search finds the stretch that holds the target
/// and a quadratic places the cut in it. The part is the piece on the edge's side of the cut,
/// listed in clockwise order from the first point; `indexA` and `indexB` become the positions in
/// `part` of the cut's points on the two crossed edges. Those two outputs are NOT RESET: an index
/// that the division does not set keeps the caller's value, and the result is false only when it
/// is -1. A target equal to the area at a vertex of the sweep is refused in the last step of the
/// search; a polygon that some parallel meets more than twice has unreachable targets, and on a
/// concave polygon the part may not touch the chosen edge.
///
/// False, with `part` untouched, for fewer than three points, a non-finite point, vertices that
/// are not joined by an edge or whose edge has no length, a NaN or negative target, a target
/// outside every stretch of the sweep, or a part that does not measure the target within 0.001.
ZEMMATH_API bool divideAreaParallelToEdge(const void* reserved, double targetArea,
                                          const std::vector<C2DPoint>& points, int vertexA,
                                          int vertexB, std::vector<C2DPoint>& part, int& indexA,
                                          int& indexB);

/// Cuts from the polygon, by a chord from the vertex `vertex`, the part of `targetArea` m^2 that
/// runs from it to its neighbour clockwise on the map (`clockwise`) or counter-clockwise
/// (`divideAreaIteratively`; a target above the area enlarges the polygon instead).
///
/// `part` receives the part's boundary as `boundaryToPoints` lists it, EVERY INNER VERTEX TWICE,
/// and `index` the position in that list of the chord's far end. False for a vertex outside the
/// list or a failed division; when only the far end is not found among the points, the points
/// stay appended and `index` is their number.
ZEMMATH_API bool divideAreaAtVertex(const void* reserved, int vertex, double targetArea,
                                    const std::vector<C2DPoint>& points, bool clockwise,
                                    std::vector<C2DPoint>& part, int& index);

} // namespace zem_math
