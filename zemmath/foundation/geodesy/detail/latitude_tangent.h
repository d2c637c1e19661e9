#pragma once

#include <cmath>

namespace zem_math::detail {

/// Closer to the polar axis than this, in metres, an earth-centred point has no longitude.
inline constexpr double kPolarAxisDistance = 1e-10;

/// The tangent of the geodetic latitude of an earth-centred point, by the fixed-point iteration
/// t = t0 + k t / sqrt(axisRatioSquared + t^2) from t0 = z / p, where p is the distance from the
/// polar axis, k = e^2 a^2 / (b p) and axisRatioSquared = (a / b)^2. It stops after a change of
/// at most `tolerance` or after `mostPasses` passes; a NaN stops it at once.
inline double latitudeTangent(double t0, double k, double axisRatioSquared, double tolerance,
                              int mostPasses) {
    double t = t0;
    for (int pass = 0; pass < mostPasses; ++pass) {
        const double next = t0 + k * t / std::sqrt(axisRatioSquared + t * t);
        const bool settled = !(std::abs(next - t) > tolerance);
        t = next;
        if (settled) {
            break;
        }
    }
    return t;
}

} // namespace zem_math::detail
