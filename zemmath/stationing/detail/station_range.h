#pragma once

#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math::detail {

/// Whether the station lies in the sampled range from `first` to `last`, in metres: strictly
/// inside, or at either end within `kZeroTolerance`.
[[nodiscard]] inline bool isStationInRange(double station, double first, double last) {
    if (isZero(station - first) || isZero(station - last)) {
        return true;
    }
    return first < station && station < last;
}

} // namespace zem_math::detail
