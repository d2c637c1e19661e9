#include <zemmath/cogo/detail/line_crossing.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/detail/intersection_targets.h>
#include <zemmath/survey/observations/plane_sight.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

using detail::FigureLine3;
using detail::FigurePlane;

/// The sight as a vector North, East, up; angles in degrees.
TCartesianVector3 sightVector(double direction, double zenith, double distance) {
    const double a = direction * kRadiansPerDegree;
    const double z = zenith * kRadiansPerDegree;
    return {distance * std::sin(z) * std::cos(a), distance * std::sin(z) * std::sin(a),
            distance * std::cos(z)};
}

/// How far along the unit sight from the eye, at the origin of the figure, it meets `plane`:
/// false when the eye lies in the plane (within 1e-12 m or the plane's rounding), when the sight
/// does not meet it at an angle that means anything, or when the plane lies behind the eye.
bool distanceToPlane(const FigurePlane& plane, const TCartesianVector3& sight, double& distance) {
    const TCartesianVector3 eye(0.0, 0.0, 0.0);
    FigureLine3 line;
    double along = 0.0;
    if (isZero(plane.offsetOf(eye), std::max(kZeroTolerance, plane.offsetRounding)) ||
        !detail::lineInSpace(eye, sight, false, line) ||
        !detail::crossLineWithPlane(line, plane, along) || !(along > 0.0)) {
        return false;
    }
    distance = along;
    return true;
}

} // namespace

bool IntersectDirectionWithPlane(const double* directions, const double* zeniths,
                                 double* distances) {
    distances[3] = 1.0;
    TCartesianVector3 sights[4];
    for (int i = 0; i < 4; ++i) {
        sights[i] = sightVector(directions[i], zeniths[i], distances[i]);
    }
    distances[3] = 0.0;
    FigurePlane plane;
    double distance = 0.0;
    if (!detail::planeThrough(sights[0], sights[1], sights[2], plane) ||
        !distanceToPlane(plane, sights[3], distance)) {
        return false;
    }
    distances[3] = distance;
    return true;
}

int IntersectDirectionWithPlaneObs(const double* station, double angle1, double angle2, double hi,
                                   double ht, TPolarObservation observation1,
                                   TPolarObservation observation2, TPolarObservation observation3,
                                   double direction, double zenith, double* result) {
    const double orientation = angle1 - angle2;
    // The targets relative to the eye, so that the figure keeps its digits on the grid.
    const double eye[3] = {0.0, 0.0, -hi};
    TCartesianVector3 targets[3];
    const TPolarObservation observations[3] = {observation1, observation2, observation3};
    for (int i = 0; i < 3; ++i) {
        double target[3] = {};
        detail::stationToTargetForIntersection(eye, orientation, hi - ht, observations[i], target);
        targets[i] = TCartesianVector3(target[0], target[1], target[2]);
    }
    const TCartesianVector3 sight = sightVector(orientation + direction, zenith, 1.0);
    FigurePlane plane;
    double along = 0.0;
    if (!detail::planeThrough(targets[0], targets[1], targets[2], plane) ||
        !distanceToPlane(plane, sight, along)) {
        return 0;
    }
    result[0] = station[0] + along * sight.x;
    result[1] = station[1] + along * sight.y;
    result[2] = (station[2] + hi) + along * sight.z;
    return 1;
}

} // namespace zem_math
