#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/matrix/cartesian_covariance3.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/points/coord3.h>

#include <cstdint>

namespace zem_math {

/// The inverse-covariance weighted mean of points with their covariances:
/// (sum of W_i)^-1 (sum of W_i p_i) with W_i the inverse covariance of point i.
///
/// It sums offsets from the first point rather than the coordinates themselves, so grid
/// coordinates keep their millimetres. Masks are not looked at: the mean takes the first point's
/// mask. A point whose covariance is singular gets no weight.
class ZEMMATH_API TCoordWeightedMean {
public:
    /// Adds a point and its covariance (units squared).
    void add(const TCoord3& p, const TCartesianCovariance3& covariance);
    /// False, with `out` untouched, before the first point. Otherwise the mean; with one point it
    /// is that point, and when the summed information is singular it is the first point.
    [[nodiscard]] bool getMean(TCoord3& out) const;

    std::int32_t count = 0;
    TCoord3 first{TCoord3::kMaskNone};
    TCartesianVector3 weightedOffsetSum;
    TCartesianCovariance3 information;
};

} // namespace zem_math
