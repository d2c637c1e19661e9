#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace zem_math {

/// `value` truncated towards zero. A value beyond the range of `Integer` gives the nearer limit and
/// NaN gives 0, where a plain cast is undefined and differs between processors.
template <typename Integer = int>
[[nodiscard]] Integer saturatingCast(double value) {
    static_assert(std::is_integral_v<Integer>);
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return static_cast<Integer>(value);
}

} // namespace zem_math
