/*
 * Fits a plane similarity to point pairs and applies one to a point. The fit works in stages that
 * build on each other: the centroids, the mean length ratio about them, the mean turn, and lastly
 * the shift that carries the turned source centroid onto the target centroid. That shift is found
 * by running `forwardSimilarityTransform`, so it follows the same formula as the mapping. A fit
 * that fails leaves the caller's transformation as it was.
 */
#include <zemmath/cogo/transforms/similarity_fit.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <cstddef>

namespace zem_math {

namespace {

/// A point this close to its centroid in both coordinates has no direction from it.
constexpr double kNearCentroid = EPSILON_MM;

bool isNearCentroid(const C2DPoint& reduced) {
    return isZero(reduced.x, kNearCentroid) && isZero(reduced.y, kNearCentroid);
}

struct Centroids {
    C2DPoint source;
    C2DPoint target;
};

// Needs at least one pair, since `front()` is read unconditionally; `ComputeSimilarity` turns an
// empty list away first.
Centroids centroidsOf(const std::vector<TPointPair>& pairs) {
    // Summing differences from the first pair keeps the digits of grid coordinates.
    C2DPoint sourceSum;
    C2DPoint targetSum;
    for (const TPointPair& pair : pairs) {
        sourceSum += pair.source - pairs.front().source;
        targetSum += pair.target - pairs.front().target;
    }
    const double count = static_cast<double>(pairs.size());
    return {pairs.front().source + sourceSum * (1.0 / count),
            pairs.front().target + targetSum * (1.0 / count)};
}

// Each ratio of target length to source length has equal weight, however far the point lies from
// the centroid: ratios 2 and 4 give 3.
bool meanScale(const std::vector<TPointPair>& pairs, const Centroids& centroids, double& scale) {
    double sum = 0.0;
    std::size_t used = 0;
    for (const TPointPair& pair : pairs) {
        const C2DPoint source = pair.source - centroids.source;
        const C2DPoint target = pair.target - centroids.target;
        if (isNearCentroid(source) || isNearCentroid(target)) {
            continue;
        }
        sum += target.getLength() / source.getLength();
        ++used;
    }
    if (used == 0) {
        return false;
    }
    scale = sum / static_cast<double>(used);
    return true;
}

bool meanRotation(const std::vector<TPointPair>& pairs, const Centroids& centroids, double scale,
                  double& rotation) {
    double sumCos = 0.0;
    double sumSin = 0.0;
    std::size_t used = 0;
    for (const TPointPair& pair : pairs) {
        const C2DPoint source = (pair.source - centroids.source) * scale;
        const C2DPoint target = pair.target - centroids.target;
        if (isNearCentroid(source) || isNearCentroid(target)) {
            continue;
        }
        // Azimuth in the source less azimuth in the target, the sense that
        // `forwardSimilarityTransform` expects: source (0, 1) and target (1, 0) give 90 degrees.
        const double turn = NormalizeAngleSignedClosed(std::atan2(source.y, source.x) -
                                                       std::atan2(target.y, target.x));
        // Angles cannot be averaged as plain numbers: 179 and -179 degrees would give 0, while
        // their cosines and sines give half a turn.
        sumCos += std::cos(turn);
        sumSin += std::sin(turn);
        ++used;
    }
    if (used == 0) {
        return false;
    }
    const double meanCos = sumCos / static_cast<double>(used);
    const double meanSin = sumSin / static_cast<double>(used);
    // Turns that cancel, such as 0 and 180 degrees, have no mean direction.
    if (isZero(meanCos) && isZero(meanSin)) {
        return false;
    }
    rotation = std::atan2(meanSin, meanCos);
    return true;
}

} // namespace

bool ComputeSimilarity(CHorzSimilarityTransform& transformation,
                       const std::vector<TPointPair>& pairs, bool fixedScale) {
    if (pairs.empty()) {
        return false;
    }
    if (pairs.size() == 1) {
        transformation.set(1.0, pairs.front().source, pairs.front().target - pairs.front().source,
                           CPlaneAngle());
        return true;
    }
    const Centroids centroids = centroidsOf(pairs);
    double scale = 1.0;
    double rotation = 0.0;
    if ((!fixedScale && !meanScale(pairs, centroids, scale)) ||
        !meanRotation(pairs, centroids, scale, rotation)) {
        return false;
    }
    CPlaneAngle angle;
    angle.setRadians(rotation);
    CHorzSimilarityTransform turnOnly;
    // Without a translation this yields just the scaled and turned centroid. For scale 2, no
    // rotation and centroids (10, 0) and (5, 5) that is (20, 0), so the translation becomes (-15,
    // 5).
    turnOnly.set(scale, centroids.source, C2DPoint(), angle);
    C2DPoint turnedCentroid;
    forwardSimilarityTransform(turnOnly, centroids.source, turnedCentroid);
    transformation.set(scale, centroids.source, centroids.target - turnedCentroid, angle);
    return true;
}

void forwardSimilarityTransform(const CHorzSimilarityTransform& transformation,
                                const C2DPoint& point, C2DPoint& out) {
    const CPlaneAngle& r = transformation.rotationAngle;
    // Both sums are taken before `out` is written, so `out` may be `point`.
    const double first = point.x * r.getCos() + point.y * r.getSin();
    const double second = point.y * r.getCos() - point.x * r.getSin();
    out = C2DPoint(transformation.scale * first + transformation.translation.x,
                   transformation.scale * second + transformation.translation.y);
}

} // namespace zem_math
