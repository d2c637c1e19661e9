#pragma once

/// \file
/// The polar point and its inverse.
///
/// x is North and y is East. An azimuth is in radians from North towards East; a computed one lies
/// in [0, 2 pi) but can round to exactly 2 pi. The functions on loose coordinates take EAST FIRST.
/// Those on points read the stored values and ignore the validity mask.
///
/// Every angle of the plane geometry of cogo is in RADIANS, azimuths from North towards East:
/// here and in arc_geometry.h, circular_area.h, point_location.h, triangle.h and the line and
/// circle crossings (line_circle_intersections.h, figure_intersection.h). Besides the functions on
/// loose coordinates here, only `DistanceDistanceIntersection` (triangle.h) takes EAST FIRST.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// The point `distance` metres from (`east`, `north`) along `azimuth`. Tests nothing; always true.
/// @param east, north the start point, EAST FIRST (metres)
/// @param azimuth the direction (radians from North towards East)
/// @param distance the distance (metres)
/// @param[out] outEast, outNorth the point, EAST FIRST (metres)
ZEMMATH_API bool PolarPointRadians(const double& east, const double& north, const double& azimuth,
                                   const double& distance, double& outEast, double& outNorth);

/// Azimuth and plan distance from point 1 to point 2. Points within 1e-12 in both coordinates have
/// the azimuth 0. Both outputs are always written; true when both are finite.
/// @param east1, north1, east2, north2 the two points, EAST FIRST (metres)
/// @param[out] direction the azimuth (radians from North towards East, in [0, 2 pi])
/// @param[out] distance the plan distance (metres)
[[nodiscard]] ZEMMATH_API bool InverseDirectionDistance(const double& east1, const double& north1,
                                                        const double& east2, const double& north2,
                                                        double& direction, double& distance);

/// Azimuth, slope distance and zenith angle (radians: 0 up, pi/2 level, pi down) from point 1 to
/// point 2. A vertical line has the azimuth 0. False, with the outputs untouched, when the points
/// are within 1e-12 of each other or not finite.
/// @param east1, north1, height1, east2, north2, height2 the two points, EAST FIRST (metres)
/// @param[out] direction the azimuth (radians from North towards East)
/// @param[out] slopeDistance the distance in space (metres)
/// @param[out] zenith the zenith angle (radians)
[[nodiscard]] ZEMMATH_API bool InverseDirectionDistance3D(const double& east1, const double& north1,
                                                          const double& height1,
                                                          const double& east2, const double& north2,
                                                          const double& height2, double& direction,
                                                          double& slopeDistance, double& zenith);

/// Zenith angle of the line from `from` to `to`, in radians. False, with `zenith` untouched, when
/// a coordinate is not finite or the points are equal by `TCoord3::operator==`.
[[nodiscard]] ZEMMATH_API bool calcZenithAngle3D(const TCoord3& from, const TCoord3& to,
                                                 double& zenith);

/// Azimuth from `from` to `to`. False, with `direction` untouched, when a plan coordinate is not
/// finite or the points are within 1e-10 in both.
[[nodiscard]] ZEMMATH_API bool calcDirection2D(const TCoord3& from, const TCoord3& to,
                                               double& direction);

/// Plan distance of two points. False, with `distance` untouched, when it is not finite.
[[nodiscard]] ZEMMATH_API bool calcDistance2D(const TCoord3& p1, const TCoord3& p2,
                                              double& distance);

/// The point of the line through `p1` and `p2` that lies `distance` from `p1`: AWAY from `p2` when
/// `forward` is set, else towards it. Coincident points count as a line running North. False, with
/// `out` untouched, when a point is not finite.
[[nodiscard]] ZEMMATH_API bool calcPointOnLineAtDistance(C2DPoint& out, const C2DPoint& p1,
                                                         const C2DPoint& p2, const double& distance,
                                                         bool forward);

/// `p` turned about the origin by `angle` radians from North towards East, with the height 0.
[[nodiscard]] ZEMMATH_API TCoord3 rotateArcPoint(const TCoord3& p, double angle);

} // namespace zem_math
