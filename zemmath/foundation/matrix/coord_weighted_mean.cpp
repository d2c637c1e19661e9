/*
 * `add` sums the weights and the weighted offsets from the first point; `getMean` solves these
 * sums for the mean offset and adds it to that point. It changes no state, so points may still be
 * added afterwards.
 */
#include <zemmath/foundation/matrix/coord_weighted_mean.h>

namespace zem_math {

void TCoordWeightedMean::add(const TCoord3& p, const TCartesianCovariance3& covariance) {
    TCartesianCovariance3 weight;
    if (!covariance.getInverse(weight)) {
        // A point without weight is still counted and, if it comes first, still serves as the
        // origin of the offsets.
        weight = TCartesianCovariance3();
    }
    information += weight;
    if (count == 0) {
        first = p;
    } else {
        TCoord3 offset(TCoord3::kMaskAll);
        offset.x = p.x - first.x;
        offset.y = p.y - first.y;
        offset.z = p.z - first.z;
        const TCoord3 weighted = weight * offset;
        weightedOffsetSum += TCartesianVector3(weighted.x, weighted.y, weighted.z);
    }
    ++count;
}

bool TCoordWeightedMean::getMean(TCoord3& out) const {
    if (count < 1) {
        return false;
    }
    out = first;
    if (count == 1) {
        return true;
    }
    TCartesianCovariance3 inverse;
    // Along one axis, 10 with variance 1 and 13 with variance 0.5 give information 3 and offset
    // sum 6, so the correction is 2 and the mean 12.
    if (information.getInverse(inverse)) {
        TCoord3 sum(TCoord3::kMaskAll);
        sum.x = weightedOffsetSum.x;
        sum.y = weightedOffsetSum.y;
        sum.z = weightedOffsetSum.z;
        const TCoord3 correction = inverse * sum;
        out.x += correction.x;
        out.y += correction.y;
        out.z += correction.z;
    }
    return true;
}

} // namespace zem_math
