#pragma once

namespace zem_math {

/// Result codes of the spatial constructions on `TCoord3`.
inline constexpr int kSpatialFailed = 0;
inline constexpr int kSpatialSolved = 1;
inline constexpr int kSpatialCollinear = 2; ///< Only from `Get3DCircleFrom3Points`.

} // namespace zem_math
