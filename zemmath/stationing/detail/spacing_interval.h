#pragma once

#include <cmath>

namespace zem_math::detail {

/// Within this distance of an element's end a sample lies at it, in metres.
inline constexpr double kSampleEndTolerance = 0.0005;

/// Whether `interval` can space samples: finite and longer than the distance within which a
/// sample lies at an element's end. A shorter step is lost in rounding or asks for more samples
/// than memory holds.
[[nodiscard]] inline bool isSpacingInterval(double interval) {
    return interval > kSampleEndTolerance && std::isfinite(interval);
}

} // namespace zem_math::detail
