#pragma once

namespace zem_math::detail {

/// An iteration of a division whose area changes by no more than this, in square metres, has
/// stalled.
inline constexpr double kStalledArea = 1e-4;

} // namespace zem_math::detail
