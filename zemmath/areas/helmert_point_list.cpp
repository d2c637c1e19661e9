/*
 * Fits a plan similarity to point pairs and applies it to a list of points. The parameters and the
 * list are written only after the fit has succeeded, so a failure returns before an output
 * changes.
 */
#include <zemmath/areas/fits/similarity_fit.h>
#include <zemmath/areas/helmert_point_list.h>
#include <zemmath/cogo/transforms/detail/map_points.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

bool isFinitePair(const TPointPair& pair) {
    return std::isfinite(pair.source.x) && std::isfinite(pair.source.y) &&
           std::isfinite(pair.target.x) && std::isfinite(pair.target.y);
}

} // namespace

int ComputeHelmertPointList(const std::vector<TPointPair>& pairs, bool fixedScale,
                            const std::vector<TCoord3>& points, C2DPoint& sourceCentroid,
                            C2DPoint& translation, double& scale, double& rotation,
                            std::vector<TCoord3>& out) {
    CHorzSimilarityTransform fit;
    // `all_of` is true for an empty list, so refusing a call without pairs is left to
    // `ComputeSimilarity`. The finiteness test comes first, and the fit never runs on a NaN or
    // infinite coordinate.
    if (!std::all_of(pairs.begin(), pairs.end(), isFinitePair) ||
        !ComputeSimilarity(fit, pairs, fixedScale)) {
        return kListSimilarityFitFailed;
    }
    sourceCentroid = fit.sourceCentroid;
    translation = fit.translation;
    scale = fit.scale;
    rotation = fit.rotationAngle.getRadians();
    detail::mapPoints(points, out, 0.0, [&](const C2DPoint& plan) {
        C2DPoint image;
        forwardSimilarityTransform(fit, plan, image);
        return image;
    });
    return kListTransformed;
}

} // namespace zem_math
