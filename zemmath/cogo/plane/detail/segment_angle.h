#pragma once

#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math::detail {

/// Solves c x + sin x + a = 0 for the angle x, in radians, by Newton's method.
///
/// With c = -1 and a = 2 area / radius^2, x is the central angle of the circular segment of that
/// area: good to 1e-10 for a from 1e-15 to 6.283185, and to 2e-5 for the full disc. False, with
/// `angle` untouched, when the derivative vanishes (as for a = 0) or the steps do not converge.
[[nodiscard]] inline bool angleFromSegmentArea(double& angle, double c, double a) {
    constexpr int kMaxSteps = 31;
    constexpr double kAngleConvergence = 1e-10;
    constexpr double kCubeRootExponent = 0.3333333;

    // x - sin x is about x^3 / 6 for a small angle.
    double x = std::pow(a * 6.0, kCubeRootExponent);
    for (int step = 0; step < kMaxSteps; ++step) {
        const double derivative = std::cos(x) + c;
        if (isZero(derivative)) {
            return false;
        }
        const double next = x - (x * c + std::sin(x) + a) / derivative;
        if (std::abs(next - x) < kAngleConvergence) {
            angle = next;
            return true;
        }
        x = next;
    }
    return false;
}

} // namespace zem_math::detail
