/*
 * Reduces two points to a leg. TrigReduction only repacks its points for TrigReductionCoords,
 * which takes plain or geodetic differences and can correct the height difference for curvature
 * and refraction. TraverseLeg3D works in the plane and can scale through the settings object. Both
 * base grade and slope distance on the measured height difference. They differ on a short leg:
 * TrigReductionCoords fills the result and then tests, TraverseLeg3D tests and then fills.
 */
#include <zemmath/cogo/reductions/ground_distance.h>
#include <zemmath/cogo/reductions/traverse_leg.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

namespace {

constexpr double kShortestLeg = 1e-5;
constexpr double kEarthRadiusSquared = kMeanEarthRadius * kMeanEarthRadius;
/// 1 - k for the refraction coefficient k = 0.14.
constexpr double kCurvatureLessRefraction = 0.86;
constexpr double kPercent = 100.0;

struct Differences {
    double north;
    double east;
    double up;
};

/// The straight line between two geodetic points, in local components at the first.
Differences localDifferences(const double first[3], const double second[3]) {
    double from[3] = {0.0, 0.0, 0.0};
    double to[3] = {0.0, 0.0, 0.0};
    // The array that receives the result comes before the input point in these calls.
    geodeticToEcef(kWgs84SemiMajorAxis, kWgs84InverseFlattening, from, first);
    geodeticToEcef(kWgs84SemiMajorAxis, kWgs84InverseFlattening, to, second);
    const double dx = to[0] - from[0];
    const double dy = to[1] - from[1];
    const double dz = to[2] - from[2];
    const double phi = first[0] * kRadiansPerDegree;
    const double lambda = first[1] * kRadiansPerDegree;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double sinLambda = std::sin(lambda);
    const double cosLambda = std::cos(lambda);
    // These are the rows of the rotation from earth-centred axes to north, east and up at the
    // first point. At latitude 0 and longitude 0 they reduce to dz, dy and dx.
    return {-sinPhi * cosLambda * dx - sinPhi * sinLambda * dy + cosPhi * dz,
            -sinLambda * dx + cosLambda * dy,
            cosPhi * cosLambda * dx + cosPhi * sinLambda * dy + sinPhi * dz};
}

} // namespace

int TrigReductionCoords(bool geographic, const double first[3], const double second[3],
                        bool curvatureAndRefraction, TraverseLegResult& result) {
    const Differences d =
        geographic ? localDifferences(first, second)
                   : Differences{second[0] - first[0], second[1] - first[1], second[2] - first[2]};
    const double horizontal = std::sqrt(d.north * d.north + d.east * d.east);
    result.bearing = GetSafeBearing(d.east, d.north);
    result.horizontalDistance = horizontal;
    result.heightDifference = d.up;
    result.measuredHeightDifference = d.up;
    result.firstDifference = d.north;
    result.secondDifference = d.east;
    result.grade = 0.0;
    result.slopeDistance = std::sqrt(horizontal * horizontal + d.up * d.up);
    // The negated comparison also sends a NaN distance down this path. It must stay ahead of the
    // grade, whose division would otherwise meet a zero distance.
    if (!(horizontal >= kShortestLeg)) {
        return kLegTooShort;
    }
    if (curvatureAndRefraction) {
        // At 1,000 m the root exceeds the radius by about 0.0785 m, so the height difference gains
        // about 0.0675 m.
        result.heightDifference +=
            kCurvatureLessRefraction *
            (std::sqrt(horizontal * horizontal + kEarthRadiusSquared) - kMeanEarthRadius);
    }
    result.grade = result.measuredHeightDifference / horizontal * kPercent;
    return kLegComputed;
}

int TrigReduction(bool geographic, const TCoord3& first, const TCoord3& second,
                  bool curvatureAndRefraction, TraverseLegResult& result) {
    const double from[3] = {first.x, first.y, first.z};
    const double to[3] = {second.x, second.y, second.z};
    return TrigReductionCoords(geographic, from, to, curvatureAndRefraction, result);
}

int TraverseLeg3D(const double first[3], const double second[3], TraverseLegResult& result,
                  CScaleFactorSettings& settings, bool scale) {
    double north = second[0] - first[0];
    double east = second[1] - first[1];
    const double up = second[2] - first[2];
    double horizontal = std::sqrt(north * north + east * east);
    const double bearing = GetSafeBearing(east, north);
    if (scale) {
        // This call can default the settings, even when the leg then proves too short and the
        // result stays as it was.
        horizontal = settings.scaleDistance(horizontal);
        // The components are rebuilt from the unchanged bearing so that they agree with the scaled
        // distance: 3 north and 4 east with a factor of 1.0001 become 3.0003 and 4.0004.
        north = std::cos(bearing * kRadiansPerDegree) * horizontal;
        east = std::sin(bearing * kRadiansPerDegree) * horizontal;
    }
    if (!(horizontal >= kShortestLeg)) {
        return kLegTooShort;
    }
    result.bearing = bearing;
    result.horizontalDistance = horizontal;
    result.heightDifference = up;
    result.measuredHeightDifference = up;
    result.firstDifference = north;
    result.secondDifference = east;
    // The height difference is not scaled, so with scaling on, the grade relates an unscaled rise
    // to a scaled distance.
    result.grade = up / horizontal * kPercent;
    result.slopeDistance = std::sqrt(horizontal * horizontal + up * up);
    return kLegComputed;
}

} // namespace zem_math
