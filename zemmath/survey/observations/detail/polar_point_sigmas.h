#pragma once

#include <cmath>

namespace zem_math::detail {

/// Two standard deviations in metres of a point sighted over `slopeDistance` metres: the distance
/// part is 3 mm and 3 ppm in quadrature, and the results add to it, in quadrature, the arc that an
/// angular error of 5" (`out[0]`) or 10" (`out[1]`) sweeps at that distance. At 0 m both are
/// 0.003 m; at 1000 m they are about 0.0246 m and 0.0487 m.
inline void PolarPointSigmas(double slopeDistance, double* out) {
    constexpr double kDistancePpm = 3e-6;
    constexpr double kDistanceConstant = 0.003;
    // 5" and 10" in radians, as stored since the first use; they differ from the exact values by
    // about 3e-8 of them.
    constexpr double kFiveSeconds = 2.4240684789649036e-05;
    constexpr double kTenSeconds = 4.848136957929807e-05;
    const double distanceSigma = std::hypot(kDistancePpm * slopeDistance, kDistanceConstant);
    out[0] = std::hypot(slopeDistance * std::sin(kFiveSeconds), distanceSigma);
    out[1] = std::hypot(slopeDistance * std::sin(kTenSeconds), distanceSigma);
}

} // namespace zem_math::detail
