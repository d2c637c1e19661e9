#pragma once

namespace zem_math::detail {

/// Points of a division closer than this in plan, in metres, coincide.
inline constexpr double kPointTolerance = 1e-6;
/// An iteration of a division whose area changes by no more than this, in square metres, has
/// stalled.
inline constexpr double kStalledArea = 1e-4;

} // namespace zem_math::detail
