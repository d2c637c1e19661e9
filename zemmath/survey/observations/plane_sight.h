#pragma once

/// \file
/// Where a sight meets a plane given by three sighted points, as on a facade.

#include <zemmath/foundation/export.h>
#include <zemmath/survey/observations/polar_observation.h>

namespace zem_math {

/// The distance along the fourth sight from the instrument to the plane through the points of the
/// first three, into `distances[3]`.
///
/// The arrays hold four horizontal directions and four ZENITH angles, in DEGREES, and four slope
/// distances in metres, of which the fourth is only written. True when the plane lies ahead on the
/// fourth sight. Otherwise (three points on one line within the rounding of their coordinates
/// about the instrument, the instrument in the plane
/// within 1e-12 m, the sight parallel to it or so nearly that the rounding alone could move the
/// point by more than 1 mm, or a millionth of its distance where that is more, the plane behind)
/// false with `distances[3]` = 0.
[[nodiscard]] ZEMMATH_API bool
IntersectDirectionWithPlane(const double* directions, const double* zeniths, double* distances);

/// The point where the sight from the instrument's eye, `hi` above `station`, with horizontal
/// direction `direction` and ZENITH angle `zenith` (degrees), meets the plane through the targets
/// of the three observations, into `result` (North, East, height). The orientation is `angle1` -
/// `angle2`; the targets take the height term hi - ht.
///
/// Computed relative to the eye, so that it is as good at grid coordinates as at the origin. 0,
/// writing nothing, when the targets lie on one line within the rounding of their coordinates
/// about the eye, when the eye lies in the plane
/// (within 1e-12 m), when the sight does not meet it at an angle that means anything (as for
/// `IntersectDirectionWithPlane`) or when the plane lies behind the eye; else 1.
[[nodiscard]] ZEMMATH_API int
IntersectDirectionWithPlaneObs(const double* station, double angle1, double angle2, double hi,
                               double ht, TPolarObservation observation1,
                               TPolarObservation observation2, TPolarObservation observation3,
                               double direction, double zenith, double* result);

} // namespace zem_math
