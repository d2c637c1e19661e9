/*
 * Adds and subtracts points in two ways: computeSubPoints and computeAddPoints work on raw
 * coordinates, while the pair functions use the masked operators.
 */
#include <zemmath/survey/points/point_arithmetic.h>

namespace zem_math {

bool computeSubPoints(const TCoord3& a, const TCoord3& b, double* destination) {
    if (!a.is3DValid() || !b.is3DValid()) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        destination[i] = b[i] - a[i];
    }
    return true;
}

bool computeAddPoints(const TCoord3& a, const TCoord3& b, const TCoord3& c, const TCoord3& d,
                      TCoord3& destination) {
    for (int i = 0; i < 3; ++i) {
        destination.at(i) = a[i] + b[i] + c[i] + d[i];
    }
    return destination.is3DValid();
}

TCoord3 addPointDifference(const TCoord3& accumulated, const TCoord3& first,
                           const TCoord3& second) {
    return accumulated + (first - second);
}

bool computeAddDifferences(const std::vector<TCoord3Pair>& pairs, TCoord3& point) {
    // A coordinate missing from `point` can be filled on the way: without a height at the start, a
    // pair with heights 5 and 3 gives height 2.
    TCoord3 sum = point;
    for (const TCoord3Pair& pair : pairs) {
        sum = addPointDifference(sum, pair.first, pair.second);
    }
    point = sum;
    return point.is3DValid();
}

} // namespace zem_math
