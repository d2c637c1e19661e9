#pragma once

/// \file
/// The type codes that `getType` of an alignment element returns.

namespace zem_math {

/// Codes of horizontal elements.
///@{
inline constexpr int EAlntHeSegment = 0;       ///< straight
inline constexpr int EAlntHeArc = 1;           ///< circular arc
inline constexpr int EAlntHeSpiral = 2;        ///< transition spiral
inline constexpr int EAlntHeIp = 3;            ///< IP composite
inline constexpr int EAlntHeHiddenSegment = 4; ///< hidden straight
///@}

/// Codes of vertical elements.
///@{
inline constexpr int EAlntVeSegment = 0;     ///< straight grade, also a single point or a step
inline constexpr int EAlntVeParabola = 1;    ///< parabola between two different grades
inline constexpr int EAlntVeTwoPart = 2;     ///< grade and parabola built from PVIs
inline constexpr int EAlntVeArcCurve = 3;    ///< circular vertical arc
inline constexpr int EAlntVeLineWithArc = 4; ///< grade and circular arc built from PVIs
///@}

} // namespace zem_math
