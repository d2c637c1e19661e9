#pragma once

#include <zemmath/cogo/transforms/point_transforms.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/observations/polar_observation.h>
#include <zemmath/survey/observations/polar_reduction.h>

#include <array>
#include <cmath>

namespace zem_math::detail {

/// Plan lengths at or below this count as no line at all.
inline constexpr double kShortestLine = 1e-13;

/// The target of `observation` from `station` (North, East, height) into `result`: the plain polar
/// point, without curvature or refraction, at scale 1.
inline void stationToTargetForIntersection(const double* station, double orientation,
                                           double heightTerm, TPolarObservation observation,
                                           double* result) {
    const std::array<double, 3> values = observation.values();
    StationToTarget(station, orientation, heightTerm, values.data(), result, nullptr, 1.0,
                    kNoCorrection);
}

/// The signed distance of `point` from `from` along the plan line towards `to`, positive towards
/// `to`; all three are North, East. Through `RotatePoint2D` by minus the azimuth of the line.
inline double signedDistanceAlong(const double* from, const double* to, const double* point) {
    const double azimuth = atan2Safe(to[1] - from[1], to[0] - from[0]) * kDegreesPerRadian;
    double across = 0.0;
    double along = 0.0;
    RotatePoint2D(point[1] - from[1], point[0] - from[0], -azimuth, across, along);
    return along;
}

/// The height at `point` of the straight line from height `fromHeight` at `from` to `toHeight`
/// at `to`, by the signed distance of the point along it; `fromHeight` for a line of no length.
inline double heightAlongLine(const double* from, double fromHeight, const double* to,
                              double toHeight, const double* point) {
    const double length = std::hypot(to[0] - from[0], to[1] - from[1]);
    if (!(length > kShortestLine)) {
        return fromHeight;
    }
    return fromHeight + (toHeight - fromHeight) * signedDistanceAlong(from, to, point) / length;
}

/// The height of `result` on the line through the two sighted targets `target1` and `target2`,
/// from the heights of the sights themselves (station height + height term + S cos Z, zenith
/// angles in degrees). Writes only `result[2]`.
inline void interpolateLineHeight(const double* station, double heightTerm, double zenith1,
                                  double distance1, double zenith2, double distance2,
                                  const double* target1, const double* target2, double* result) {
    const double height1 =
        station[2] + heightTerm + distance1 * std::cos(zenith1 * kRadiansPerDegree);
    const double height2 =
        station[2] + heightTerm + distance2 * std::cos(zenith2 * kRadiansPerDegree);
    result[2] = heightAlongLine(target1, height1, target2, height2, result);
}

} // namespace zem_math::detail
