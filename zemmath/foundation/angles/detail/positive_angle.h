#pragma once

#include <zemmath/foundation/scalar/constants.h>

namespace zem_math::detail {

/// An angle from `atan2`, in (-pi, pi] radians, as the same direction in [0, 2 pi]: a negative
/// angle gains a full turn (and one a hair below 0 rounds to 2 pi).
inline double positiveAngle(double radians) {
    return radians < 0.0 ? radians + kTwoPi : radians;
}

} // namespace zem_math::detail
