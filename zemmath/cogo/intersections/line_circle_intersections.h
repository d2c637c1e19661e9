#pragma once

/// \file
/// Crossings of unbounded lines and full circles, in plan.
///
/// A line is a point and an azimuth in radians from North towards East; a circle is a centre and a
/// radius. A result takes its height and its mask from the first point argument. Nothing is
/// clipped: point_location.h tells whether a result lies on a segment or an arc. `tol`, 1e-5
/// throughout the library, serves as an angle, a length or a squared length, as each function says.
/// Result points are untouched when a function returns false.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// The crossing of two lines, good to 1e-7 m at grid coordinates when they cross at 0.1 radians or
/// more within 1 km of their points. A line within `tol` / 100 radians of North or South is taken
/// to run exactly so.
///
/// False for values that are not finite and for azimuths equal or opposite within `tol`. That test
/// does not look across North: 2e-6 against 2 pi - 2e-6 gives the true, distant crossing. False
/// too, whatever `tol`, for lines that cross at so small an angle that the rounding of their
/// directions alone could move the crossing by more than 1 mm, or a millionth of its distance
/// where that is more (about 1e-9 radians for lines through points 200 m from the crossing).
[[nodiscard]] ZEMMATH_API bool calcIntersectionTwoLines(const TCoord3& p1, const double& azimuth1,
                                                        const TCoord3& p2, const double& azimuth2,
                                                        TCoord3& out, const double& tol);

/// The crossings of a line and a circle, good to 5e-8 m at grid coordinates unless they graze.
/// `out1` is the one further East or, on a line within `tol` / 100 radians of North or South,
/// further North.
///
/// The line touches when the squared half chord lies between -(`tol` + 5e-8 |`radius`|) and `tol`:
/// `out1` is then the foot of the perpendicular from the centre and `found2` is cleared. At grid
/// coordinates, rounding can split the tangent point of a radius of 3 km or more into two points
/// some millimetres apart. False, with the flags untouched, for a miss or values that are not
/// finite.
[[nodiscard]] ZEMMATH_API bool
calcIntersectionLineCircle(const TCoord3& linePoint, const double& azimuth, const TCoord3& centre,
                           const double& radius, TCoord3& out1, bool& found1, TCoord3& out2,
                           bool& found2, const double& tol);

/// The crossings of two circles, good to 1e-8 m at grid coordinates unless they graze. `out1` lies
/// to the right of the line from `centre1` to `centre2`, `out2` to its left.
///
/// Circles that miss or overlap each other by up to about 1.4 `tol` touch, from outside or inside:
/// `out1` is then the point of the first circle on the line of the centres, and `found2` is
/// cleared. False, with both flags cleared, for a miss, centres within `tol` or values that are not
/// finite.
[[nodiscard]] ZEMMATH_API bool calcIntersectionArcArc(const TCoord3& centre1, const double& radius1,
                                                      const TCoord3& centre2, const double& radius2,
                                                      TCoord3& out1, bool& found1, TCoord3& out2,
                                                      bool& found2, const double& tol);

/// The PERPENDICULAR DISTANCE of `p` from the line through `q` with `azimuth`, never negative and
/// good to 3e-8 m at grid coordinates. False, with `distance` untouched, when a value is not
/// finite.
[[nodiscard]] ZEMMATH_API bool calcIntersectionLineArcAtDirection(const TCoord3& p, TCoord3 q,
                                                                  const double& azimuth,
                                                                  double& distance);

} // namespace zem_math
