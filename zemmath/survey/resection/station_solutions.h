#pragma once

/// \file
/// Closed-form plane positions of an instrument station from a minimal set of sightings to known
/// points, and two checks of a candidate position. The resection takes them as starting values.
///
/// A point is a pair (p, q) of doubles. Directions are in degrees and measured as by
/// `AzimuthDegrees`: atan2(delta p, delta q), so with points given as (East, North) they are
/// azimuths from North towards East. Distances are horizontal, in metres. Each solution writes up
/// to two result points into four doubles (first p, first q, second p, second q) and the number of
/// points found into `count`; results it does not find stay untouched, and a failure leaves
/// `count` at 0 and every result untouched. Nothing is allocated and nothing is logged.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The station from which P1, P2 and P3 are seen under the horizontal directions `alpha1`,
/// `alpha2` and `alpha3` (degrees, as read on one circle: only their differences count).
///
/// The station lies on the circle through P1 and P2 that sees that chord under alpha2 - alpha1,
/// and on the one through P2 and P3 that sees it under alpha3 - alpha2 (where an angle's sine
/// vanishes, on the straight line instead). Both loci pass through P2, which is therefore always
/// one of their common points and never a station: of two common points the one nearer to P2 is
/// dropped, and a single common point gives false. The other point is accepted when the angles
/// seen from it match both differences within `toleranceDegrees`. So at most one result is
/// written, to the first slot, and `count` is 0 or 1.
///
/// False with `count` 0 when the station lies on the circle through the three points (the
/// danger circle: the loci coincide), when both loci are lines, or when the angle checks fail.
/// Mind that close to the danger circle the position degrades to micrometres and worse.
[[nodiscard]] ZEMMATH_API bool StationFromThreeDirections(double p1, double q1, double alpha1,
                                                          double p2, double q2, double alpha2,
                                                          double p3, double q3, double alpha3,
                                                          double toleranceDegrees, double& firstP,
                                                          double& firstQ, double& secondP,
                                                          double& secondQ, std::int32_t& count);

/// The station that sees P1 under the direction `alpha1` and P2 under `alpha2` (degrees) and lies
/// at the horizontal distance `distance` (metres) from P2, by the sine rule in the triangle
/// station - P1 - P2. Up to two stations; they fill the result slots in order. One station when
/// the sine ratio is 1 within 1e-12 (the sight to P1 touches the circle about P2).
/// False with `count` 0 when `distance` or the side P1P2 is zero within 1e-12, or when the ratio
/// exceeds 1 (no such triangle).
[[nodiscard]] ZEMMATH_API bool
StationFromDirectionsAndDistance(double p1, double q1, double alpha1, double p2, double q2,
                                 double alpha2, double distance, double& firstP, double& firstQ,
                                 double& secondP, double& secondQ, std::int32_t& count);

/// The common points of the circles of radius `distance1` about P1 and `distance2` about P2
/// (horizontal distances, metres). Two points: first the one to the left of the direction
/// P1 -> P2 in the (p, q) plane taken counter-clockwise (angle + A), then the other. Circles that
/// touch within 1e-12 (outside or inside) give their single point. False with `count` 0 when a
/// distance is zero within 1e-12 or the circles do not meet.
[[nodiscard]] ZEMMATH_API bool StationFromTwoDistances(double p1, double q1, double distance1,
                                                       double p2, double q2, double distance2,
                                                       double& firstP, double& firstQ,
                                                       double& secondP, double& secondQ,
                                                       std::int32_t& count);

/// Whether the angle at S from the sight to A to the sight to B, AzimuthDegrees(S, B) -
/// AzimuthDegrees(S, A), matches `gammaDegrees` within `toleranceDegrees` (strictly), the
/// difference folded once into [-180, 180], so 359 degrees counts as -1.
[[nodiscard]] ZEMMATH_API bool checkAngleAtPoint(double pA, double qA, double pB, double qB,
                                                 double pS, double qS, double gammaDegrees,
                                                 double toleranceDegrees);

/// Whether S lies at `distanceA` from A and `distanceB` from B, each within `tolerance` (metres,
/// strictly).
[[nodiscard]] ZEMMATH_API bool CheckDistancesToPoint(double pA, double qA, double pB, double qB,
                                                     double pS, double qS, double distanceA,
                                                     double distanceB, double tolerance);

} // namespace zem_math
