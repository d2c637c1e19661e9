#pragma once

#include <cmath>

namespace zem_math::Math3DStn::detail {

/// The slope distance sqrt(run^2 + rise^2) of a horizontal `run` and a `rise`, in metres. The
/// squares are summed as they are wherever they stay finite, and `std::hypot` takes over where
/// they overflow (runs or rises beyond about 1e154 m), so that no finite distance comes out
/// infinite.
[[nodiscard]] inline double slopeDistance(double run, double rise) {
    const double squared = std::sqrt(run * run + rise * rise);
    return std::isfinite(squared) ? squared : std::hypot(run, rise);
}

} // namespace zem_math::Math3DStn::detail
