#pragma once

namespace zem_math::detail {

/// Profile grades are kept in percent. A grade times `kRisePerPercent` is the rise per metre of
/// run; a rise per metre times `kPercentPerRise` is the grade.
inline constexpr double kRisePerPercent = 0.01;
inline constexpr double kPercentPerRise = 100.0;

} // namespace zem_math::detail
