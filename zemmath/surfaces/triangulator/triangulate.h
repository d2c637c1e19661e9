#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/progress_callback.h>
#include <zemmath/surfaces/triangulator/triangulateio.h>

namespace zem_math {

/// Result codes of `triangulate`.
///@{
constexpr int kTriangulationOk = 0;
constexpr int kTriangulationInvalidInput = 2;
constexpr int kTriangulationIdenticalPoints = 3;
constexpr int kTriangulationSegmentWalkFailed = 7;
constexpr int kTriangulationIntersectionFailed = 8;
constexpr int kTriangulationCancelled = 13;
///@}

/// Segment markers that `triangulate` tells apart: the clearing of holes and of the outside
/// crosses breaklines and stops at region boundaries and holes.
///@{
constexpr int kBreaklineMarker = 100;
constexpr int kRegionBoundaryMarker = 101;
constexpr int kHoleMarker = 102;
///@}

/// Constrained Delaunay triangulation of the points and segments of `in` in the plane of their
/// first two coordinates, written into `out`, which must be freshly initialised.
///
/// `switches` (wide text) may hold only these letters:
/// - p: take the segments, holes and regions of `in` (otherwise only the points);
/// - c: keep the whole convex hull; without it the triangles outside region boundaries and holes
///   (segment markers 101 and 102) are removed from the hull inwards;
/// - z: point numbers count from 0 (otherwise from 1);
/// - j: leave out of `out` the points that no triangle uses;
/// - n: also write the neighbour list;
/// - Q, S, Y: quiet, no points beyond the crossings of segments, none on the boundary. These hold
///   in any case: the triangulator prints nothing and inserts points only where segments cross.
///
/// Holes are cleared from a seed point each; the clearing crosses segments of any other marker
/// (breaklines, 100) and stops only at segments marked 101 or 102. Output points are the input
/// points in order, with their attributes and markers, then the crossing points, each with the
/// marker of one of its segments and attributes interpolated along it. No crossing point shares
/// a plan position with another output point; of input points at one plan position only the
/// lowest-numbered is triangulated. Triangles are counter-clockwise in (first, second). `out`
/// receives the input's hole and region arrays; clear those pointers before freeing it.
///
/// `vorout` must be null. `callback` (may be null) receives 0 to 99 through the point, segment
/// and clearing stages, and is asked before each report whether to stop.
///
/// Returns 0 on success; 2 for invalid switches, fewer than three points, a point coordinate that
/// is not finite, or a segment naming no point; 3 when all points are identical; 13 when
/// cancelled; 7 when a segment cannot be followed through the triangulation and 8 for
/// another internal failure of the triangulation, as when segments cross at a vanishing angle
/// (about 1e-8 at grid coordinates) and their crossing cannot be computed, or when a crossing's
/// interpolated attribute overflows. Crossings of segments of any finite size, subnormal or near
/// the largest double, are interpolated without loss of the ratio along them. On failure `out`
/// holds nothing. Collinear points give 0 and no triangles; whatever the arithmetic throws, as
/// where a crossing of subnormal segments lies between two doubles, gives 8. Only a lack of
/// memory (`std::bad_alloc`, `std::length_error`), a system error, and what `callback` throws
/// escape as exceptions, the last as the callback threw it; `out` then holds nothing.
ZEMMATH_API int triangulate(const wchar_t* switches, triangulateio* in, triangulateio* out,
                            triangulateio* vorout, IProgressCallback* callback);

} // namespace zem_math
