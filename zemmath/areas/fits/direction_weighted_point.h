#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <cstdint>

namespace zem_math {

/// Two measured points with weights and direction angles, the input of
/// `directionWeightedPointCore`.
struct TWeightedPointPair {
    /// The weighting modes.
    ///@{
    static constexpr std::int32_t kSine = 0;
    static constexpr std::int32_t kCosine = 1;
    ///@}

    C2DPoint firstPoint;
    double firstWeight = 0.0;
    CPlaneAngle firstDirection;
    C2DPoint secondPoint;
    double secondWeight = 0.0;
    CPlaneAngle secondDirection;
    std::int32_t mode = kSine;
};

/// Result codes of the weighted points.
///@{
inline constexpr int kWeightedPointMade = 0;
inline constexpr int kWeightedPointRefused = 1;
///@}

/// The point on the segment from P1 to P2 at the fraction t = k1 / (k1 + k2), with a1, a2 the
/// magnitudes of the directions wrapped into [-pi, pi] and
///
/// - mode `kSine`:   k1 = |w1 sin a1|, k2 = w2 sin a2 (NOT an absolute value);
/// - mode `kCosine`: k1 = |w1 cos a1|, k2 = |w2 cos a2|,
///
/// so the point lies nearer to the point whose weight term is SMALLER. Returns
/// `kWeightedPointMade`, or `kWeightedPointRefused` with `out` unchanged for another mode or when
/// k1 + k2 is zero (or not a number).
[[nodiscard]] ZEMMATH_API int directionWeightedPointCore(C2DPoint& out,
                                                         const TWeightedPointPair& pair);

/// Two weighted points q1 of `first` and q2 of `second`, combined by the mode of `first`: mode
/// `kSine` gives (North of q2, East of q1), any other (North of q1, East of q2). Refused, with
/// `out` unchanged, when either is refused.
[[nodiscard]] ZEMMATH_API int directionWeightedPoint(C2DPoint& out, const TWeightedPointPair& first,
                                                     const TWeightedPointPair& second);

} // namespace zem_math
