#pragma once

/// \file
/// Points beyond the end of a measured line in space. Points are THREE DOUBLES by address: North,
/// East, height, in metres. The Obs form takes its points from observations as the functions of
/// `sight_intersections.h` do.

#include <zemmath/foundation/export.h>
#include <zemmath/survey/observations/polar_observation.h>

namespace zem_math {

/// The point `along` metres beyond `q` on the line in space from `p` through `q`, then `right`
/// metres to its right at right angles in plan, then `up` metres higher, into `result`.
///
/// Always written. For `p` and `q` at the same place `along` is ignored and the line counts as
/// running North, so `right` moves East.
ZEMMATH_API void PointBeyondLine3D(const double* p, const double* q, double along, double right,
                                   double up, double* result);

/// `PointBeyondLine3D` with the targets of `observation1` and `observation2` as `p` and `q`.
ZEMMATH_API void PointBeyondLine3DObs(const double* station, double angle1, double angle2,
                                      double hi, double ht, TPolarObservation observation1,
                                      TPolarObservation observation2, double along, double right,
                                      double up, double* result);

/// The point `distance` metres beyond `q` on the line in space from `p` through `q`, into
/// `result`, and the length of that line into `length`.
///
/// False when the line is no longer than 1e-5 m; `result` is then set to (0, 0, 0). The overload
/// on `TCartesianVector3` leaves its output untouched instead.
[[nodiscard]] ZEMMATH_API bool ExtendLine3D(const double* p, const double* q, double distance,
                                            double* result, double& length);

} // namespace zem_math
