#pragma once

#include <zemmath/cogo/transforms/similarity_transform.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

// The scale and the rotation of a closed-form similarity fit, from the vectors of each pair's
// source and target points to their centroids (the "reduced" vectors), in the same order.
//
// A pair whose source or target vector lies within 0.001 m of zero in both coordinates has no
// direction and is skipped: at grid coordinates a point at its centroid keeps a rounding residue,
// which would otherwise count as a full observation. Both are false, with the output untouched,
// when the vectors differ in number or no pair is left. The transformation is not read or written:
// it keeps the exported signatures.

/// The mean of |target| / |source| over the pairs.
[[nodiscard]] ZEMMATH_API bool ComputeTransformScale(CHorzSimilarityTransform& transformation,
                                                     const std::vector<C2DPoint>& sources,
                                                     const std::vector<C2DPoint>& targets,
                                                     double& scale);

/// The mean direction, in RADIANS within [-pi, pi], of the turns atan2(source) - atan2(target)
/// (from the second axis towards the first, the sense of `CHorzSimilarityTransform`), formed as
/// atan2 of the means of their sines and cosines. Pass the source vectors already scaled. Also
/// false when both means are within 1e-12 of zero, so that the turns cancel.
[[nodiscard]] ZEMMATH_API bool ComputeTransformRotation(CHorzSimilarityTransform& transformation,
                                                        const std::vector<C2DPoint>& sources,
                                                        const std::vector<C2DPoint>& targets,
                                                        double& radians);

} // namespace zem_math
