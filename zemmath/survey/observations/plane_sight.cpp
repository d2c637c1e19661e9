#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/detail/intersection_targets.h>
#include <zemmath/survey/observations/plane_sight.h>

#include <cmath>

namespace zem_math {

namespace {

struct Vector {
    double x;
    double y;
    double z;
};

Vector operator-(const Vector& a, const Vector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The sight as a vector North, East, up; angles in degrees.
Vector sightVector(double direction, double zenith, double distance) {
    const double a = direction * kRadiansPerDegree;
    const double z = zenith * kRadiansPerDegree;
    return {distance * std::sin(z) * std::cos(a), distance * std::sin(z) * std::sin(a),
            distance * std::cos(z)};
}

Vector pointOf(const double* point) {
    return {point[0], point[1], point[2]};
}

} // namespace

bool IntersectDirectionWithPlane(const double* directions, const double* zeniths,
                                 double* distances) {
    distances[3] = 1.0;
    Vector sights[4];
    for (int i = 0; i < 4; ++i) {
        sights[i] = sightVector(directions[i], zeniths[i], distances[i]);
    }
    const Vector normal = cross(sights[1] - sights[0], sights[2] - sights[0]);
    const double numerator = dot(normal, sights[0]);
    const double denominator = dot(normal, sights[3]);
    distances[3] = 0.0;
    if (isZero(denominator) || isZero(numerator)) {
        return false;
    }
    const double distance = numerator / denominator;
    if (!(distance > 0.0)) {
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
    double targets[3][3] = {};
    const TPolarObservation observations[3] = {observation1, observation2, observation3};
    for (int i = 0; i < 3; ++i) {
        detail::stationToTargetForIntersection(station, orientation, hi - ht, observations[i],
                                               targets[i]);
    }
    const Vector eye = {station[0], station[1], station[2] + hi};
    const Vector first = pointOf(targets[0]);
    const Vector sight = sightVector(orientation + direction, zenith, 1.0);
    const Vector normal = cross(pointOf(targets[1]) - first, pointOf(targets[2]) - first);
    const double numerator = dot(normal, eye - first);
    const double denominator = dot(normal, sight);
    if (isZero(numerator) || isZero(denominator) || !(numerator * denominator < 0.0)) {
        return 0;
    }
    const double along = -numerator / denominator;
    result[0] = eye.x + along * sight.x;
    result[1] = eye.y + along * sight.y;
    result[2] = eye.z + along * sight.z;
    return 1;
}

} // namespace zem_math
