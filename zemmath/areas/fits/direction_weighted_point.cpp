/*
 * Turns a pair of weighted points with directions into one interpolated point, and joins two such
 * points by taking one coordinate from each.
 */
#include <zemmath/areas/fits/direction_weighted_point.h>

#include <cmath>

namespace zem_math {

int directionWeightedPointCore(C2DPoint& out, const TWeightedPointPair& pair) {
    const double a1 = std::abs(pair.firstDirection.getRadiansPi());
    const double a2 = std::abs(pair.secondDirection.getRadiansPi());
    double k1 = 0.0;
    double k2 = 0.0;
    if (pair.mode == TWeightedPointPair::kSine) {
        k1 = std::abs(pair.firstWeight * std::sin(a1));
        // With a2 between 0 and pi the sine is not negative, so k2 takes the sign of the second
        // weight.
        k2 = pair.secondWeight * std::sin(a2);
    } else if (pair.mode == TWeightedPointPair::kCosine) {
        k1 = std::abs(pair.firstWeight * std::cos(a1));
        k2 = std::abs(pair.secondWeight * std::cos(a2));
    } else {
        return kWeightedPointRefused;
    }
    // k1 = 1 and k2 = 3 give t = 0.25, a quarter of the way from the first point; 0 / 0 gives NaN,
    // which the next test refuses.
    const double t = k1 / (k2 + k1);
    if (!std::isfinite(t)) {
        return kWeightedPointRefused;
    }
    out = C2DPoint::getInterpolated(pair.firstPoint, pair.secondPoint, t);
    return kWeightedPointMade;
}

int directionWeightedPoint(C2DPoint& out, const TWeightedPointPair& first,
                           const TWeightedPointPair& second) {
    C2DPoint q1;
    C2DPoint q2;
    if (directionWeightedPointCore(q1, first) != kWeightedPointMade ||
        directionWeightedPointCore(q2, second) != kWeightedPointMade) {
        return kWeightedPointRefused;
    }
    // The mode of `second` acts only inside q2; it has no say in which coordinate is taken.
    out = first.mode == TWeightedPointPair::kSine ? C2DPoint(q2.x, q1.y) : C2DPoint(q1.x, q2.y);
    return kWeightedPointMade;
}

} // namespace zem_math
