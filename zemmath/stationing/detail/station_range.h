#pragma once

#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math::detail {

/// Whether the station lies in the sampled range from `first` to `last`, in metres: strictly
/// inside, or at either end within `kZeroTolerance`.
[[nodiscard]] inline bool isStationInRange(double station, double first, double last) {
    if (isZero(station - first) || isZero(station - last)) {
        return true;
    }
    return first < station && station < last;
}

/// The fraction of the way from chainage `a` to chainage `b` at which `station` lies, as the
/// samplers' queries interpolate. False when the span between the two is not a finite number of
/// metres, so that no interpolation spans more than the doubles hold.
[[nodiscard]] inline bool spanFraction(double station, double a, double b, double& t) {
    const double span = (b - station) + (station - a);
    if (!std::isfinite(span)) {
        return false;
    }
    t = (station - a) / span;
    return true;
}

} // namespace zem_math::detail
