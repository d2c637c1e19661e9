#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>

#include <vector>

namespace zem_math {

/// The least-squares plane through `points`, as its centroid, its unit normal and two slopes.
///
/// This is a regression, not an orthogonal fit: of the coordinate along which the points spread
/// least on the other two, so as a rule of the heights on the plan positions. The normal has a
/// positive component along that axis, and may point down on a face steeper than 45 degrees.
///
/// `slopeAlong` is the rise in PERCENT along `azimuth` (DEGREES from the x axis towards the y axis)
/// and `slopeAcross` that a quarter turn further on. The azimuth is `givenAzimuth` or, with
/// `automaticAzimuth` set, the plan direction of the normal: DOWNHILL for an upward normal, and 0
/// for a level plane. A vertical plane succeeds, with slopes that are not finite.
///
/// False, with all outputs untouched, when the points span no plane: fewer than three, all within
/// 1e-4 m of the line through the first two, collinear to rounding, or not finite.
[[nodiscard]] ZEMMATH_API bool BestFitPlane(const std::vector<TCartesianVector3>& points,
                                            TCartesianVector3& centroid, double& azimuth,
                                            double& slopeAlong, double& slopeAcross,
                                            TCartesianVector3& normal, double givenAzimuth,
                                            bool automaticAzimuth);

} // namespace zem_math
