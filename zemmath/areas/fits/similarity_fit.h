#pragma once

#include <zemmath/cogo/transforms/similarity_transform.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

/// A similarity transformation in closed form from points known in both systems: the shift of the
/// centroids, the mean ratio of the distances from them as the scale (1 with `fixedScale` set), and
/// the mean difference of the directions from them as the rotation. The steps are
/// `computeCentroid`, `ComputeTransformScale` and `ComputeTransformRotation`, so a host that calls
/// them on the same pairs gets the same numbers. The least-squares fit is `calcHelmertLsq`.
///
/// This is a mean of ratios and directions, not a least-squares fit, and it is weak with points
/// near the centroid: a pair whose source or target lies within 0.001 m of its centroid in both
/// coordinates has no direction and plays no part in scale and rotation. One pair gives a pure
/// shift. False, with `transformation` untouched, for no pairs, when no pair is left to give a
/// scale or a rotation, or when a parameter is not finite (as for coordinates near the largest
/// double).
[[nodiscard]] ZEMMATH_API bool ComputeSimilarity(CHorzSimilarityTransform& transformation,
                                                 const std::vector<TPointPair>& pairs,
                                                 bool fixedScale);

/// `point` mapped by `transformation` (see `CHorzSimilarityTransform`).
ZEMMATH_API void forwardSimilarityTransform(const CHorzSimilarityTransform& transformation,
                                            const C2DPoint& point, C2DPoint& out);

} // namespace zem_math
