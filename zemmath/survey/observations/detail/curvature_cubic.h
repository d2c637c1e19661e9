#pragma once

#include <zemmath/foundation/geodesy/earth_models.h>

#include <cmath>

namespace zem_math::detail {

/// Undoes the correction for curvature and refraction of a sight with the horizontal and vertical
/// parts (x, v), which maps them to (H, dz) = (x + a x v, v + b x^2): eliminating v leaves the
/// cubic a b x^3 + (1 - a dz) x - H = 0, solved by Cardano's formula for its real root.
///
/// On a positive root `horizontal` becomes it and `height` becomes dz - b x^2, and the result is
/// true. Otherwise (a b = 0, a negative discriminant, a negative radicand of the cube root, which
/// gives NaN, or a root that is not positive) both stay and the result is false. The root cancels
/// badly, since its two terms are about 1e14 times H and nearly equal: it is good to about 1e-8 m
/// at 5 km, not to the last digit.
inline bool invertCurvatureCorrection(double a, double b, double& horizontal, double& height) {
    const double p = a * b;
    if (p == 0.0) {
        return false;
    }
    const double linear = (1.0 - a * height) / p;
    const double constant = -horizontal / p;
    const double discriminant = (constant / 2.0) * (constant / 2.0) + std::pow(linear / 3.0, 3.0);
    if (!(discriminant >= 0.0)) {
        return false;
    }
    const double u = std::pow(std::sqrt(discriminant) - constant / 2.0, 1.0 / 3.0);
    const double root = u - linear / (3.0 * u);
    if (!(root > 0.0)) {
        return false;
    }
    horizontal = root;
    height -= root * root * b;
    return true;
}

} // namespace zem_math::detail
