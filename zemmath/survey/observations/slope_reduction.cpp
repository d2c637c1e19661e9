/*
 * Changes a sight in place: it is split into horizontal and vertical parts, these are altered, and
 * distance and zenith angle are formed again. The curvature inversion passes both parts to a cubic
 * solver, while the rescaling alters the horizontal part alone and has two thin wrappers that fix
 * its mode. Exactly vertical sights return early with their values untouched.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/detail/curvature_cubic.h>
#include <zemmath/survey/observations/slope_reduction.h>

#include <cmath>

namespace zem_math {

namespace {

/// Sights shorter than this, or with a shorter horizontal part, are left as they are.
constexpr double kShortestRaisedSight = 1e-6;

} // namespace

void reduceSlopeCubic(double& slopeDistance, double& zenithAngle, double k) {
    if (k == 0.0 || isZero(slopeDistance, kShortestRaisedSight)) {
        return;
    }
    const double zenith = zenithAngle * kRadiansPerDegree;
    double horizontal = slopeDistance * std::sin(zenith);
    if (isZero(horizontal, kShortestRaisedSight)) {
        return;
    }
    double vertical = slopeDistance * std::cos(zenith);
    // Refraction weighs differently in the two coefficients: k = 0.2 leaves 0.9 of the curvature
    // in `a` but 0.8 of the half curvature in `b`.
    const double a = (1.0 - k / 2.0) * kEarthCurvature;
    const double b = (1.0 - k) * kHalfEarthCurvature;
    detail::invertCurvatureCorrection(a, b, horizontal, vertical);
    zenithAngle = atan2Safe(horizontal, vertical) * kDegreesPerRadian;
    slopeDistance = std::sqrt(horizontal * horizontal + vertical * vertical);
}

void rescaleSlopeObservation(double& slopeDistance, bool hasDistance, double& zenithAngle,
                             double factor, int mode) {
    const double zenith = zenithAngle * kRadiansPerDegree;
    const double cosZ = std::cos(zenith);
    if (factor == 1.0 || isZero(factor) || std::abs(cosZ) == 1.0) {
        return;
    }
    // The zenith angle depends only on the ratio of the parts, so length 1 serves when there is no
    // distance.
    const double distance = hasDistance ? slopeDistance : 1.0;
    const double vertical = distance * cosZ;
    double horizontal = distance * std::sin(zenith);
    if (mode == kRescaleMultiply) {
        horizontal *= factor;
    } else if (mode == kRescaleDivide) {
        horizontal /= factor;
    }
    // Distance 5 at zenith 36.87 has parts 3 and 4; multiplying by 2 gives 6 and 4, so distance
    // 7.21 and zenith 56.31.
    if (hasDistance) {
        slopeDistance = std::sqrt(horizontal * horizontal + vertical * vertical);
    }
    zenithAngle = std::atan2(horizontal, vertical) * kDegreesPerRadian;
}

void GetViewAngles(double& slopeDistance, bool hasDistance, double& zenithAngle, double factor) {
    rescaleSlopeObservation(slopeDistance, hasDistance, zenithAngle, factor, kRescaleMultiply);
}

void GetViewAngles2(double& slopeDistance, bool hasDistance, double& zenithAngle, double factor) {
    rescaleSlopeObservation(slopeDistance, hasDistance, zenithAngle, factor, kRescaleDivide);
}

} // namespace zem_math
