#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

#include <cstdint>

namespace zem_math {

class CHorzAlntBase;

// Where boundary pieces meet, where a piece meets a line or a circle, and whether a boundary
// crosses itself.
//
// The area computations are free functions of `zem_math` that work on `TAreaSegment` and
// `TBoundary`. Points are (North, East) in metres, azimuths in radians from North towards East.
// The carrier of a straight is the unbounded line through its start with its direction, that of an
// arc its full circle. Crossings of carriers are computed with `calcSegmentIntersection` and a
// tolerance of 1e-5; a point lies on a piece as `TAreaSegment::containsPoint` says, which admits
// 0.0005 m beyond an end. Heights play no part.

/// Result codes of the area computations that this file uses.
inline constexpr int kAreaCodeNone = 0;          ///< Nothing crosses.
inline constexpr int kAreaCodeCrossing = 4;      ///< Two pieces cross or overlap.
inline constexpr int kAreaCodeChordCrossing = 5; ///< The chord of an arc crosses the boundary.
inline constexpr int kAreaCodeNoGeometry = 18;   ///< A quantity cannot be computed.

/// The points where pieces `a` and `b` meet: `first`, and `second` when `twoPoints` is set to 1.
///
/// Without `onBoth` the carriers are intersected (two straights by their lines, anything with an
/// arc by its circle) and any crossing counts. With `onBoth` only crossings on both pieces count,
/// and a single one is moved to `first`. Parallel straights (azimuths equal or opposite within
/// 1e-10 radians, modulo a turn) meet where an end of one lies on the other, tested in the order
/// a's start, a's end, b's start, b's end: overlapping straights give the two ends of the overlap,
/// straights meeting end to end the shared point. That test applies with and without `onBoth`.
/// False when nothing meets (the outputs are then not to be used), a piece has an unknown kind or
/// is an arc that could not be placed (see `TAreaSegment`).
[[nodiscard]] ZEMMATH_API bool calcIntersectionWithBoundary(TCoord3& first, TCoord3& second,
                                                            std::uint8_t& twoPoints,
                                                            const TAreaSegment& a,
                                                            const TAreaSegment& b, bool onBoth);

/// The points where piece `s` meets the line through `point` with the azimuth `*value` (with
/// `isLine`) or the circle about `point` with the radius `*value` metres (without).
///
/// With `onSegment` only points on `s` count, as in `calcIntersectionWithBoundary`. A straight
/// parallel to the line (modulo a turn) meets it only when both its ends lie on it (within
/// 0.0005 m); its start and end are then the two points. False when nothing meets, when `value` is
/// null (with a GUARD line), when `s` has an unknown kind or is an arc that could not be placed.
[[nodiscard]] ZEMMATH_API bool
calcIntersectionWithSegment(TCoord3& first, TCoord3& second, std::uint8_t& twoPoints,
                            const TAreaSegment& s, const TCoord3& point, const double* value,
                            bool isLine, bool onSegment);

/// Whether `s` crosses a piece of `boundary`: they share a point that lies on both. Unless
/// `countEndPoints` is set, a shared point within 1e-5 m of an end of `s` or of the piece does not
/// count. False, judging nothing, when `s` or a piece of `boundary` is an arc that could not be
/// placed (see `TAreaSegment`): the boundary is then one that every area, cut and division
/// refuses, and no crossing of it can be told.
[[nodiscard]] ZEMMATH_API bool
checkSegmentCrossesBoundary(const TAreaSegment& s, const TBoundary& boundary, bool countEndPoints);

/// Why a closed boundary is not simple: `kAreaCodeNone` (0) when it is.
///
/// Neighbouring pieces may meet only at their shared vertex, other pieces not at all (4, points
/// equal within 0.0005 m). A boundary of two pieces is only refused when it is two arcs on one
/// circle running opposite ways. Unless `skipChordTest` is set, the chord of every arc must not
/// meet any other piece either, but for the neighbours at the shared vertices (5); 18 when a chord
/// has coincident or non-finite ends, or when a piece is an arc that could not be placed (see
/// `TAreaSegment`). So a half disc with a vertex on its diameter is refused.
/// Pieces whose boxes, widened by 0.001 m, are apart are not intersected.
[[nodiscard]] ZEMMATH_API int diagnoseSelfIntersections(const TBoundary& boundary,
                                                        bool skipChordTest);

/// Whether the closed boundary of `alignment` crosses itself or an arc's chord crosses it
/// (`diagnoseSelfIntersections` not 0). False also when the boundary cannot be built.
[[nodiscard]] ZEMMATH_API bool detectSelfIntersections(const CHorzAlntBase& alignment);

} // namespace zem_math
