#pragma once

#include <zemmath/cogo/transforms/list_transforms.h>
#include <zemmath/cogo/transforms/similarity_transform.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

/// Fits a similarity transformation to `pairs` by `ComputeSimilarity` (scale 1 when `fixedScale` is
/// set) and maps the plan positions of `points` by it into `out`, in order; heights stay.
///
/// An image has a plan position only when its point has one, and a height only when its point
/// has a valid one. `out` may be `points` itself. The fit's parameters come back in
/// `sourceCentroid`, `translation`, `scale` and `rotation` (RADIANS, in the sense of
/// `CHorzSimilarityTransform`, from East towards North).
///
/// Returns `kListTransformed` (1), or `kListSimilarityFitFailed` (16) with every output untouched
/// when the fit fails: no pairs, a pair with a coordinate that is not finite, no pair far enough
/// from the centroids to give a scale or a rotation, or parameters that overflow.
[[nodiscard]] ZEMMATH_API int ComputeHelmertPointList(const std::vector<TPointPair>& pairs,
                                                      bool fixedScale,
                                                      const std::vector<TCoord3>& points,
                                                      C2DPoint& sourceCentroid,
                                                      C2DPoint& translation, double& scale,
                                                      double& rotation, std::vector<TCoord3>& out);

} // namespace zem_math
