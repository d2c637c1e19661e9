#pragma once

/// \file
/// Grid distances of a transverse projection reduced to the ground, and the plan distance and
/// height difference of two points. Points are North, East, height in metres; masks are not read.
///
/// The SECOND coordinate of each point must be its distance from the central meridian: remove the
/// false easting first (500,000 m left in costs about 3,080 ppm).

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// The ground distance of `p1` and `p2` into `result`: the grid distance d divided by the mean
/// scale factor k = k0 (1 + (y1^2 + y1 y2 + y2^2) / (6 R^2 k0^2)), then raised to the mean height
/// hm of the two points by (R + hm) / R. `earthRadius` and `centralScale` are R in metres and k0.
/// False when the result is NaN or infinite (it is written all the same).
[[nodiscard]] ZEMMATH_API bool convertGridToGround(const TCoord3& p1, const TCoord3& p2,
                                                   const double& earthRadius,
                                                   const double& centralScale, double& result);

/// The ground distances g1 of `p1`-`p2` and g2 of `p3`-`p4`: `difference` = g2 - g1, `mean` =
/// (g1 + g2) / 2, and `heightChange` = (p4 - p3) - (p2 - p1) in height. False as soon as a
/// reduction fails, with nothing written, or when an output is NaN.
[[nodiscard]] ZEMMATH_API bool convertGridDistances(const TCoord3& p1, const TCoord3& p2,
                                                    const TCoord3& p3, const TCoord3& p4,
                                                    const double& earthRadius,
                                                    const double& centralScale, double& difference,
                                                    double& heightChange, double& mean);

/// The plan distance of `p1` and `p2`, and the height of `p1` MINUS that of `p2`. False when
/// either is NaN (both are written all the same).
[[nodiscard]] ZEMMATH_API bool computeHorzDistAndHeightDiff(const TCoord3& p1, const TCoord3& p2,
                                                            double& horizontalDistance,
                                                            double& heightDifference);

} // namespace zem_math
