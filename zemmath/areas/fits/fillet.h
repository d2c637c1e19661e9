#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/lines/generic_line_impl.h>

namespace zem_math {

/// The arc of radius `radius` (metres) that touches both lines, taken as infinite lines, in the
/// quarter of their corner where `sidePoint` lies (a point on a line counts as lying to its
/// right). The arc runs from its tangent point on `line1` to that on `line2`.
///
/// Of the two arcs between the tangent points it is the SHORT one, whose midpoint is nearer the
/// corner, when both tangent points lie within the lengths of their lines (measured from the
/// corner); otherwise it is the LONG one, the rest of the circle. Equal midpoint distances choose
/// the arc that turns left in the first case and right in the second.
///
/// False, with `fillet` unchanged, for a line of length 0, for lines whose directions differ by
/// a sine below 1e-8 (parallel within rounding), and when the side point has no station on a
/// line. The callers' lines are not changed. The centre is within 1e-5 m of `radius` from both
/// lines at grid coordinates for lines of 100 m.
[[nodiscard]] ZEMMATH_API bool calcFillet(const CGenericLineImpl& line1,
                                          const CGenericLineImpl& line2, double radius,
                                          const C2DPoint& sidePoint, CCurveArc& fillet);

/// The signed distance from `a`, along the line from `a` to `b`, of the foot of `p`. False, with
/// `distance` untouched, when `a` and `b` are the same point.
[[nodiscard]] ZEMMATH_API bool distanceAlongLine(const C2DPoint& a, const C2DPoint& b,
                                                 const C2DPoint& p, double& distance);

/// The foot of `p` on the infinite line through `a` and `b`. False, with `foot` untouched, when
/// `a` and `b` are the same point.
[[nodiscard]] ZEMMATH_API bool footOfPerpendicular(const C2DPoint& a, const C2DPoint& b,
                                                   const C2DPoint& p, C2DPoint& foot);

} // namespace zem_math
