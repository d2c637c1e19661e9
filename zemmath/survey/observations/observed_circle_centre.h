#pragma once

/// \file
/// The centre of a round object, a tree or a pillar, from the directions to its two edges and one
/// observation of its face. Observations are three doubles by address: horizontal direction and
/// ZENITH angle in DEGREES, slope distance in metres.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The observation of the centre of the object seen between the edge directions `left` and
/// `right`, into `result`, and its radius into `radius`.
///
/// `left` must be the edge that comes first clockwise: the centre lies at `left` plus half the
/// opening, in [0, 360). Without `distanceInDirection` the distance is taken to the front of the
/// object on the line to its centre; with it, to the face in the observed direction, which must
/// then lie between the edges. The centre takes the height of the observed point without the
/// flag, and with it the height of the sight's line at the centre's horizontal distance.
///
/// 0, writing nothing, when the observed direction lies outside the edges (beyond 1e-6 degrees),
/// when the sight has no horizontal part, when the opening is 180 degrees or more, or when no
/// positive distance solves the geometry; else 1.
[[nodiscard]] ZEMMATH_API int ObservedCircleCentre(const double* observation, double left,
                                                   double right, double& radius,
                                                   bool distanceInDirection, double* result);

/// The centre point (North, East, height) of the object seen from `station`, into `result`:
/// `ObservedCircleCentre`, then the plain polar point with the orientation `angle1` - `angle2` and
/// `heightTerm`. 0, writing nothing, when `ObservedCircleCentre` fails.
[[nodiscard]] ZEMMATH_API int ObservedCircleCentrePoint(const double* station, double angle1,
                                                        double angle2, double heightTerm,
                                                        double left, double right,
                                                        const double* observation, double* result,
                                                        double& radius, bool distanceInDirection);

} // namespace zem_math
