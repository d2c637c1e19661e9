#pragma once

#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math::detail {

/// Offsets below this magnitude, in metres, leave a point on the alignment.
inline constexpr double kNoOffset = 1e-5;

/// Moves (`north`, `east`) by |`offset`| metres square to the direction `degrees`: to the right for
/// a positive offset, to the left for a negative one. Offsets below `kNoOffset` move nothing.
inline void moveByOffset(double degrees, double offset, double& north, double& east) {
    const double magnitude = std::abs(offset);
    if (magnitude < kNoOffset) {
        return;
    }
    const double side = offset < 0.0 ? -1.0 : 1.0;
    const double radians = (degrees + side * kQuarterTurnDegrees) * kRadiansPerDegree;
    north += magnitude * std::cos(radians);
    east += magnitude * std::sin(radians);
}

} // namespace zem_math::detail
