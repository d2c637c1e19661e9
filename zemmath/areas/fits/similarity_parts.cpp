/*
 * Derives the scale and the rotation from reduced vectors through one shared loop,
 * forEachDirectedPair, which filters the pairs and hands the usable ones to a lambda that feeds
 * the accumulators. Its count of used pairs tells the callers whether a mean exists.
 */
#include <zemmath/areas/fits/mean_accumulator.h>
#include <zemmath/areas/fits/similarity_parts.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <cstddef>

namespace zem_math {

namespace {

/// A reduced vector this short in both coordinates has no direction.
constexpr double kNoDirection = EPSILON_MM;

// One coordinate beyond the limit is enough: (0.0005, 0.002) has a direction, (0.0005, 0.0005) has
// none.
bool hasDirection(const C2DPoint& reduced) {
    return !(isZero(reduced.x, kNoDirection) && isZero(reduced.y, kNoDirection));
}

/// Calls `use` for every pair of vectors that both have a direction; the number of such pairs.
template <typename Use>
std::size_t forEachDirectedPair(const std::vector<C2DPoint>& sources,
                                const std::vector<C2DPoint>& targets, Use use) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (hasDirection(sources[i]) && hasDirection(targets[i])) {
            use(sources[i], targets[i]);
            ++used;
        }
    }
    return used;
}

} // namespace

bool ComputeTransformScale(CHorzSimilarityTransform& /*transformation*/,
                           const std::vector<C2DPoint>& sources,
                           const std::vector<C2DPoint>& targets, double& scale) {
    // The loop indexes the targets by the sources' positions, so the sizes must agree before it
    // runs.
    if (sources.size() != targets.size()) {
        return false;
    }
    TMeanAccumulator ratio;
    const std::size_t used =
        forEachDirectedPair(sources, targets, [&](const C2DPoint& source, const C2DPoint& target) {
            // The direction filter keeps zero lengths out of the divisor. Ratios weigh alike
            // whatever the length: 10 to 20 and 1000 to 1000 give a scale of 1.5.
            ratio.add(target.getLength() / source.getLength(), 1.0);
        });
    if (used == 0) {
        return false;
    }
    scale = ratio.getMean();
    return true;
}

bool ComputeTransformRotation(CHorzSimilarityTransform& /*transformation*/,
                              const std::vector<C2DPoint>& sources,
                              const std::vector<C2DPoint>& targets, double& radians) {
    if (sources.size() != targets.size()) {
        return false;
    }
    TMeanAccumulator cosine;
    TMeanAccumulator sine;
    const std::size_t used =
        forEachDirectedPair(sources, targets, [&](const C2DPoint& source, const C2DPoint& target) {
            const double turn = NormalizeAngleSignedClosed(std::atan2(source.y, source.x) -
                                                           std::atan2(target.y, target.x));
            // Angles cannot be averaged as plain numbers across the wrap: turns of 170 and -160
            // degrees would give 5, while the means of their sines and cosines give -175.
            cosine.add(std::cos(turn), 1.0);
            sine.add(std::sin(turn), 1.0);
        });
    // Opposed turns such as 0 and 180 degrees leave both means at rounding level, where atan2
    // would return a meaningless direction.
    if (used == 0 || (isZero(cosine.getMean()) && isZero(sine.getMean()))) {
        return false;
    }
    radians = NormalizeAngleSignedClosed(std::atan2(sine.getMean(), cosine.getMean()));
    return true;
}

} // namespace zem_math
