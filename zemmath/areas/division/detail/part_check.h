#pragma once

#include <zemmath/areas/boundary/area_segment.h>

namespace zem_math::detail {

/// Within this many square metres a part reaches its target.
inline constexpr double kAreaTargetTolerance = 0.001;

/// Whether `target` is a usable area: finite and not negative.
[[nodiscard]] bool isUsableArea(double target);

/// How far a part of a figure of `wholeArea` m^2 may miss its target, in m^2:
/// `kAreaTargetTolerance` plus the relative rounding of an area formed from grid coordinates.
[[nodiscard]] double targetAllowance(double wholeArea);

/// Whether `part` measures `target` within `kAreaTargetTolerance` plus the rounding of an area
/// of `wholeArea` m^2.
[[nodiscard]] bool reachesTarget(const TBoundary& part, double target, double wholeArea);

} // namespace zem_math::detail
