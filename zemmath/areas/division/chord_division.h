#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

// Dividing a parcel by a chord from a point of its boundary.
//
// Free functions of `zem_math`, like the rest of the area computations. Points are (North, East)
// in metres, areas square metres. A part reaches its target within 0.001 m^2; the part handed
// back is measured, and refused when it misses. No division here takes an angle; the one that
// does, `divideAreaByParallelLine`, takes its azimuth in RADIANS from North towards East.

/// Enlarging case: the first or second piece from P through V is an arc.
inline constexpr int kChordEnlargeArc = 25;
/// Enlarging case: those two pieces run in one line.
inline constexpr int kChordEnlargeStraight = 26;

/// Divides `boundary` by a chord from `p`, a point of it, so that the part whose boundary runs
/// from `p` through the neighbouring vertex `v` has `*targetArea` m^2.
///
/// The far end Q of the chord is found by walking from `p` through `v` and measuring the fans
/// closed back to `p`, then by the closed forms of a triangle or a circular segment, or by a
/// bisection over the chord's azimuth. A target above the area instead enlarges the boundary by
/// the triangle P, X, V on the line of the piece after V.
///
/// The codes are those of `boundary_cut.h` (`kCutSuccess`, `kCutFailed`), of `boundary_area.h`
/// (measuring a boundary) and the two above.
///
/// `kCutSuccess` (20): `part` holds the wanted part, beginning at `p` and running through `v`
/// (or, when enlarging, the enlarged boundary), `rest` the other part (or the added triangle), and
/// `farEnd` Q (or the new vertex X). Failures: `kChordEnlargeArc` (25) and `kChordEnlargeStraight`
/// (26); `kAreaCodeTooFewSegments` (6), `kAreaCodeNotACircle` (15) or `kAreaCodeCannotCompute`
/// (18) from measuring a partial boundary; `kCutFailed` (29) when `v` is not a vertex next to `p`,
/// `p` is `v`, the target is null, NaN, 0 or negative, the walk or the bisection finds no chord,
/// the enlarged boundary would cross itself, the part misses its target, or part or rest crosses
/// itself (a chord that leaves the parcel). `part` and `rest` are cleared first and then hold what
/// the last step put there; `farEnd` is written only on success.
/// A square lot of 40 m on the grid; 600 m^2 of it are cut off by a chord from its south-west
/// corner, the part running from there through the north-west corner:
/// \code
/// #include <zemmath/areas/boundary/boundary_area.h>
/// #include <zemmath/areas/boundary/boundary_cut.h>
/// const TCoord3 southWest(5400000.0, 500000.0, 0.0); // north, east, height (metres)
/// const TCoord3 northWest(5400040.0, 500000.0, 0.0);
/// const TCoord3 northEast(5400040.0, 500040.0, 0.0);
/// const TCoord3 southEast(5400000.0, 500040.0, 0.0);
/// TBoundary lot;
/// lot.emplace_back(southWest, northWest);
/// lot.emplace_back(northWest, northEast);
/// lot.emplace_back(northEast, southEast);
/// lot.emplace_back(southEast, southWest);
/// const double target = 600.0; // m^2
/// TBoundary part, rest;
/// TCoord3 farEnd;
/// if (divideAreaIteratively(southWest, northWest, &target, lot, part, rest, farEnd) ==
///     kCutSuccess) {
///     double area = 0.0;
///     if (determineArea(part, area) == kAreaCodeSuccess) {
///         std::printf("to N %.3f E %.3f: %.3f m^2\n", farEnd.x, farEnd.y, area);
///     }
/// }
/// \endcode
/// prints
/// \verbatim
/// to N 5400040.000 E 500030.000: 600.000 m^2
/// \endverbatim
[[nodiscard]] ZEMMATH_API int divideAreaIteratively(const TCoord3& p, const TCoord3& v,
                                                    const double* targetArea,
                                                    const TBoundary& boundary, TBoundary& part,
                                                    TBoundary& rest, TCoord3& farEnd);

} // namespace zem_math
