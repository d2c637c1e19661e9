/*
 * Turns a sight into horizontal and vertical parts, shifts both by small curvature and refraction
 * terms, and converts them back to distance and zenith angle.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/geodesy/curvature_refraction.h>
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

/// Shorter distances are left as they are.
constexpr double kShortestReducedDistance = 1e-40;

} // namespace

void angleDistanceWithCurvature(double& slopeDistance, double& zenithAngle, bool refraction,
                                bool curvature, double k) {
    // A negative distance also returns here, but a NaN fails the comparison and reaches both
    // outputs.
    if ((!refraction && !curvature) || slopeDistance < kShortestReducedDistance) {
        return;
    }
    const double s = slopeDistance;
    const double zenith = zenithAngle * kRadiansPerDegree;
    const double sinZ = std::sin(zenith);
    const double cosZ = std::cos(zenith);
    const double halfArc = s * sinZ * kHalfEarthCurvature;
    const double curvatureTerm = curvature ? halfArc : 0.0;
    const double refractionTerm = refraction ? halfArc * k : 0.0;
    const double horizontal = s * (sinZ - (2.0 * curvatureTerm - refractionTerm) * cosZ);
    // A level 1000 m sight with both flags set and k = 0.14 has halfArc 7.85e-5, so it rises
    // 0.0675 m and the zenith angle becomes about 89.9961.
    const double vertical = s * ((curvatureTerm - refractionTerm) * sinZ + cosZ);
    slopeDistance = std::sqrt(horizontal * horizontal + vertical * vertical);
    zenithAngle = atan2Safe(horizontal, vertical) * kDegreesPerRadian;
}

} // namespace zem_math
