#pragma once

#include <zemmath/survey/observations/polar_observation.h>

#include <tests/support/placement.h>

#include <array>
#include <cmath>

namespace zem_math::test {

using Triple = std::array<double, 3>;

inline const double kRad = std::acos(-1.0) / 180.0;

/// A point (north, east, height) of a figure drawn around the origin, placed on the map.
inline Triple place(const Placement& placement, double north, double east, double height) {
    const double c = std::cos(placement.turnRadians());
    const double s = std::sin(placement.turnRadians());
    return {placement.originNorth + c * north - s * east,
            placement.originEast + s * north + c * east, height};
}

inline double planDistance(const Triple& a, const Triple& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

/// The exact observation of `target` from `station`, by plain trigonometry in degrees.
inline TPolarObservation observe(const Triple& station, double orientation, double heightTerm,
                                 const Triple& target) {
    const double dn = target[0] - station[0];
    const double de = target[1] - station[1];
    const double dz = target[2] - station[2] - heightTerm;
    const double horizontal = std::hypot(dn, de);
    double direction = std::atan2(de, dn) / kRad - orientation;
    direction = std::fmod(direction, 360.0);
    if (direction < 0.0) {
        direction += 360.0;
    }
    return {direction, std::atan2(horizontal, dz) / kRad, std::hypot(horizontal, dz)};
}

/// The horizontal direction from `station` towards `target`.
inline double directionTo(const Triple& station, double orientation, const Triple& target) {
    return observe(station, orientation, 0.0, target).direction;
}

/// A point that no function is expected to write.
inline constexpr Triple kUntouched = {-7.0, -7.0, -7.0};

} // namespace zem_math::test
