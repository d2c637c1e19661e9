#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

class CHorzAlntBase;

// Building boundaries from point lists and alignments, starting them at a point, cutting them
// along a chord, and small queries on them.
//
// Free functions of `zem_math`, like the rest of the area computations. Points are (North, East)
// in metres, azimuths radians from North towards East. Points are compared in plan only: within
// 9e-10 m (`TCoord3::isEqualXY`) or 1e-4 m where said. Functions that fill a list append to it,
// and leave what they appended when they fail; only `calcBoundaryList` clears its output first.
// No builder appends a straight whose ends agree within 9e-10 m, since such a piece would "cross"
// its neighbours.

/// The closed polygon through `points` (heights 0), closed by a last straight unless the last
/// point is the first. Repeated points are skipped. False, with a GUARD line and nothing
/// appended, for an empty list; a single point appends nothing and is true.
ZEMMATH_API bool getClosedBoundary(std::vector<C2DPoint> points, TBoundary& out);

/// The straights (codes 0 and 4) and arcs of `alignment` as a closed boundary; pass an empty
/// `out`, since the closing test reads its first piece.
///
/// A straight runs to the start of the next element when that is a straight or an arc, so small
/// gaps close; an arc keeps its own ends; a full circle becomes two halves through the point at
/// half its length; the last gap closes with a straight when it exceeds 1e-4 m. A spiral or IP
/// element of non-zero length cannot be held in a boundary: false. False also when an element
/// query fails or nothing was appended.
ZEMMATH_API bool BoundaryFromPolyline(const CHorzAlntBase& alignment, TBoundary& out);

/// The same closed boundary, beginning at `point` on it and running the same way (`forward`) or
/// the other way. A piece that the point divides becomes two pieces of its kind; arcs keep their
/// centre, and their turn is inverted when walked backward. Points within 1e-4 m of a vertex
/// begin there. False when the point lies on no piece, or at the end of the last piece when that
/// is its only one.
ZEMMATH_API bool connectBoundary(const TBoundary& in, const TCoord3& point, bool forward,
                                 TBoundary& out);

/// The boundary of one side of the chord from `a` to `b`, both on `in`: with `forward` the part
/// of `in` from `a` to `b` closed by the chord from `b` back to `a`; without it the chord from `a`
/// to `b` followed by the part of `in` from `b` to `a`. The sense of `in` is kept. When `a` and
/// `b` lie on one arc and the part between them is that arc's piece, the result is that piece and
/// its chord. `out` is cleared first. False when a point lies on no piece, both lie on one
/// straight, or a cut fails.
ZEMMATH_API bool calcBoundaryList(TBoundary& out, const TBoundary& in, const TCoord3& a,
                                  const TCoord3& b, bool forward);

/// Appends the start and the end of every piece, so that every inner vertex appears twice in a
/// row; a point without valid plan coordinates repeats the one before (at first (0, 0)). A last
/// point equal to the first within 1e-12 m is dropped. Always true.
ZEMMATH_API bool boundaryToPoints(const TBoundary& boundary, std::vector<C2DPoint>& out);

/// Widens the box [`minCorner`, `maxCorner`], held in axes turned by `azimuth` (its first axis
/// along the azimuth), to the boundary, and turns both corners back into plan coordinates. Seed
/// the corners in the turned axes (for instance with -inf and +inf). Always true.
ZEMMATH_API bool calcRotatedBoundingBox(TCoord3& maxCorner, TCoord3& minCorner,
                                        const TBoundary& boundary, double azimuth);

/// The boundary's side of the line through `point` with the azimuth `*azimuth`: 0 left, 1 right,
/// 2 on it. The first piece whose end lies off the line (more than 0.0005 m) decides. When every
/// end lies on the line, only the first piece is looked at: 2 for a straight, the side of its
/// middle for an arc; so a boundary lying along a side of the line gives 2. 2 also, with a GUARD
/// line, for a null azimuth.
[[nodiscard]] ZEMMATH_API int getBoundarySideOfLine(const TBoundary& boundary, const TCoord3& point,
                                                    const double* azimuth);

/// Whether some piece is an arc.
[[nodiscard]] ZEMMATH_API bool containsArcSegment(const TBoundary& boundary);

} // namespace zem_math
