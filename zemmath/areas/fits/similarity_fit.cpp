/*
 * Chains centroids, scale, rotation and translation into one transformation, in that order because
 * later steps consume earlier results. The fit calls forwardSimilarityTransform itself to find the
 * translation, so both must keep the same rotation sense and order of operations. With several
 * pairs the caller's transformation is set last, after the finite check.
 */
#include <zemmath/areas/fits/point_pair_accessor.h>
#include <zemmath/areas/fits/similarity_fit.h>
#include <zemmath/areas/fits/similarity_parts.h>

#include <cmath>
#include <cstddef>

namespace zem_math {

namespace {

/// The source (`sourceSide`) or target point of each pair less `centroid`, times `factor`, in
/// the order of the pairs.
std::vector<C2DPoint> reducedTo(const std::vector<TPointPair>& pairs, bool sourceSide,
                                const C2DPoint& centroid, double factor) {
    std::vector<C2DPoint> reduced;
    reduced.reserve(pairs.size());
    for (const TPointPair& pair : pairs) {
        reduced.push_back(((sourceSide ? pair.source : pair.target) - centroid) * factor);
    }
    return reduced;
}

} // namespace

bool ComputeSimilarity(CHorzSimilarityTransform& transformation,
                       const std::vector<TPointPair>& pairs, bool fixedScale) {
    if (pairs.empty()) {
        return false;
    }
    // A lone pair is its own centroid, so its reduced vectors are zero and could give neither
    // scale nor rotation.
    if (pairs.size() == 1) {
        transformation.set(1.0, pairs.front().source, pairs.front().target - pairs.front().source,
                           CPlaneAngle());
        return true;
    }
    CPointPairAccessor sources(pairs, CPointPairAccessor::kSource);
    CPointPairAccessor targets(pairs, CPointPairAccessor::kTarget);
    C2DPoint sourceCentroid;
    C2DPoint targetCentroid;
    if (!computeCentroid(sourceCentroid, sources) || !computeCentroid(targetCentroid, targets)) {
        return false;
    }
    const std::vector<C2DPoint> reducedTargets = reducedTo(pairs, false, targetCentroid, 1.0);
    double scale = 1.0;
    if (!fixedScale &&
        !ComputeTransformScale(transformation, reducedTo(pairs, true, sourceCentroid, 1.0),
                               reducedTargets, scale)) {
        return false;
    }
    double rotation = 0.0;
    // The sources are reduced again with the scale applied, so the 0.001 m direction limit is
    // tested on scaled vectors: one of 0.0008 m is skipped for the scale, but at scale 2 it counts
    // here as 0.0016 m.
    if (!ComputeTransformRotation(transformation, reducedTo(pairs, true, sourceCentroid, scale),
                                  reducedTargets, rotation)) {
        return false;
    }
    CPlaneAngle angle;
    angle.setRadians(rotation);
    CHorzSimilarityTransform turnOnly;
    turnOnly.set(scale, sourceCentroid, C2DPoint(), angle);
    C2DPoint turnedCentroid;
    forwardSimilarityTransform(turnOnly, sourceCentroid, turnedCentroid);
    // The forward mapping applies no centre, so the translation is what remains after the source
    // centroid is scaled and turned. With scale 2, no rotation and centroids (10, 5) and (25, 12),
    // the centroid goes to (20, 10) and the translation is (5, 2).
    const C2DPoint translation = targetCentroid - turnedCentroid;
    // Coordinates near the largest double overflow in the sums and squares of the steps.
    if (!std::isfinite(scale) || !std::isfinite(rotation) || !std::isfinite(translation.x) ||
        !std::isfinite(translation.y)) {
        return false;
    }
    transformation.set(scale, sourceCentroid, translation, angle);
    return true;
}

void forwardSimilarityTransform(const CHorzSimilarityTransform& transformation,
                                const C2DPoint& point, C2DPoint& out) {
    // Both turned coordinates are computed before out is assigned, so out may be the same object
    // as point.
    const CPlaneAngle& r = transformation.rotationAngle;
    const double first = point.x * r.getCos() + point.y * r.getSin();
    const double second = point.y * r.getCos() - point.x * r.getSin();
    out = C2DPoint(transformation.scale * first + transformation.translation.x,
                   transformation.scale * second + transformation.translation.y);
}

} // namespace zem_math
