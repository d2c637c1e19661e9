#pragma once

#include <cmath>

namespace zem_math::detail {

/// True when no value is NaN or infinite.
template <typename... Values>
bool areFinite(Values... values) {
    return (std::isfinite(values) && ...);
}

/// True when the stored plan coordinates of every point are finite, whatever the masks say.
template <typename... Points>
bool arePlanFinite(const Points&... points) {
    return (areFinite(points.x, points.y) && ...);
}

} // namespace zem_math::detail
