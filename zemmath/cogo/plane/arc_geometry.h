#pragma once

/// \file
/// Circular arcs given by start, end, centre and sense.
///
/// `counterClockwise` is the sense on a map: azimuths seen from the centre decrease along such an
/// arc. The radius is the distance from the centre to the start. An arc that ends at its start has
/// no length; there are no full circles. Angles are in radians, azimuths from North towards East.
/// Every function leaves its output untouched when it returns false.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// The swept angle, in [0, 2 pi]. An end on the start's radius but at another distance gives 0
/// clockwise and 2 pi counter-clockwise. False when a plan coordinate is not finite.
[[nodiscard]] ZEMMATH_API bool calcArcAngle(double& angle, const TCoord3& start, const TCoord3& end,
                                            const TCoord3& centre, bool counterClockwise);

/// The length along the arc: the radius times `calcArcAngle`. False when either is not finite.
[[nodiscard]] ZEMMATH_API bool calcArcLength(double& length, const TCoord3& start,
                                             const TCoord3& end, const TCoord3& centre,
                                             bool counterClockwise);

/// The point `arcLength` along the circle from `start`, good to 1e-9 m at grid coordinates. The
/// length may be negative or pass `end`, which is not used: it keeps the exported signature. `out`
/// gets the start's height, or 0 when it has none, and keeps its mask. False when the point is not
/// finite, as for a radius of 0.
[[nodiscard]] ZEMMATH_API bool calcArcChordPoint(TCoord3& out, const double& arcLength,
                                                 const TCoord3& start, const TCoord3& end,
                                                 const TCoord3& centre, bool counterClockwise);

/// The azimuth of travel, in [0, 2 pi), at the point of `calcArcChordPoint`. False when that fails.
[[nodiscard]] ZEMMATH_API bool calcArcTangentDirection(double& azimuth, const double& arcLength,
                                                       const TCoord3& start, const TCoord3& end,
                                                       const TCoord3& centre,
                                                       bool counterClockwise);

/// The centre of the circle of `radius` through `a` and `b`: left of the line from `a` to `b` when
/// `leftSide` is set, so that the shorter arc runs counter-clockwise, else right of it.
///
/// `centre` keeps its mask and gets the height of `a` when that is valid. A chord up to 1e-7 m
/// longer than the diameter still gives its midpoint, but no height. False for a longer chord and
/// for coincident points.
[[nodiscard]] ZEMMATH_API bool calcArcCentreFromRadius(TCoord3& centre, const TCoord3& a,
                                                       const TCoord3& b, const double& radius,
                                                       bool leftSide);

/// The midpoint of the chord from `a` to `b`, found as the centre of the semicircle over it
/// (`calcArcCentreFromRadius`) and so good only to 2e-8 times the chord. False for coincident
/// points.
[[nodiscard]] ZEMMATH_API bool calcArcMidPointFromChord(TCoord3& out, const TCoord3& a,
                                                        const TCoord3& b);

} // namespace zem_math
