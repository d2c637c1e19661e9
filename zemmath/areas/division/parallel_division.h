#pragma once

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

class CHorzAndVertAlnt;

// Bringing a parcel to a target area along a reference line: cutting off a part by a parallel
// line, or moving an edge outward parallel to itself.
//
// Free functions of `zem_math`, like the rest of the area computations. Points are (North, East)
// in metres, azimuths radians from North towards East, areas square metres (never signed here).
// A part counts as reaching its target within 0.001 m^2. Every division measures the part it
// hands back and refuses it when it misses; a division may be refused, but what it returns is a
// closed boundary of the target area.

/// Cuts from `boundary` the part of `*targetArea` m^2 that lies, looking along `*azimuth`, on the
/// left (`partOnLeft`) or on the right of a cut line with that azimuth, by bisection over the
/// offset of the cut line across the boundary's extent.
///
/// Result codes (boundary_cut.h): `kCutSuccess` (20): `part` holds the piece of the target area on
/// the wanted side and `rest` the other, and the cut's two crossings are written to the non-null
/// `cutStart` and `cutEnd`; `kCutCannotMeasure` (27): `determineArea` fails for the boundary;
/// `kCutTargetTooLarge` (28): the target exceeds the area (equal is accepted); `kCutFailed` (29):
/// no cut found, a null, NaN or negative target, or a null, NaN or infinite azimuth. Any finite
/// azimuth is taken: a negative one, or one beyond 2 pi, is the same line as its turn into
/// [0, 2 pi). A cut line that meets the boundary more than twice is refused, so a concave parcel
/// can have targets that cannot be reached. On failure `part` and `rest` hold what the last trial
/// cut left there.
/// A rectangle of 40 m north to south and 30 m west to east; a line running North cuts off the
/// 500 m^2 on its left, the west side, 12.5 m wide:
/// \code
/// #include <zemmath/areas/boundary/boundary_area.h>
/// #include <zemmath/areas/boundary/boundary_cut.h>
/// const TCoord3 southWest(5400000.0, 500000.0, 0.0); // north, east, height (metres)
/// const TCoord3 northWest(5400040.0, 500000.0, 0.0);
/// const TCoord3 northEast(5400040.0, 500030.0, 0.0);
/// const TCoord3 southEast(5400000.0, 500030.0, 0.0);
/// TBoundary parcel;
/// parcel.emplace_back(southWest, northWest);
/// parcel.emplace_back(northWest, northEast);
/// parcel.emplace_back(northEast, southEast);
/// parcel.emplace_back(southEast, southWest);
/// const double north = 0.0;    // the azimuth of the cut line (radians)
/// const double target = 500.0; // m^2
/// TBoundary part, rest;
/// TCoord3 cutStart, cutEnd;
/// if (divideAreaByParallelLine(&north, &target, true, parcel, part, rest, &cutStart, &cutEnd) ==
///     kCutSuccess) {
///     std::printf("cut at E %.4f and E %.4f\n", cutStart.y, cutEnd.y);
/// }
/// \endcode
/// prints
/// \verbatim
/// cut at E 500012.5000 and E 500012.5000
/// \endverbatim
[[nodiscard]] ZEMMATH_API int divideAreaByParallelLine(const double* azimuth,
                                                       const double* targetArea, bool partOnLeft,
                                                       const TBoundary& boundary, TBoundary& part,
                                                       TBoundary& rest, TCoord3* cutStart,
                                                       TCoord3* cutEnd);

/// Moves the straight edge of `boundary` from `firstPoint` to `secondPoint` (either way round,
/// within 1e-4 m) outward parallel to itself, prolonging its neighbours, until the area has grown
/// by `addedArea` m^2 (closed form; the root that cancels is taken as 2 dA / (b + sqrt D)).
///
/// `result` becomes the boundary with the edge replaced by the pieces first point -> new start ->
/// new end -> second point, so that both old corners stay between collinear pieces; `newStart`
/// and `newEnd` are the new corners. False when the boundary has fewer than three pieces, the edge
/// is not a straight of it, its corners turn in opposite senses or both against the boundary's
/// sense (the floor of a notch, which moving outward would shrink), the prolonged neighbours meet
/// before the area is reached, the result crosses itself, the added area is not positive or its
/// measured growth misses; `result` is then not to be used.
ZEMMATH_API bool extendAreaByParallelEdge(const TBoundary& boundary, const C2DPoint& firstPoint,
                                          const C2DPoint& secondPoint, double addedArea,
                                          TBoundary& result, TCoord3& newStart, TCoord3& newEnd);

/// Brings the closed boundary of `boundaryAlignment` to `targetArea` m^2 along the reference line
/// from `firstPoint` to `secondPoint`: a smaller target cuts off the part next to the line by a
/// parallel (`divideAreaByParallelLine`), a larger one moves the edge between the two points
/// outward (`extendAreaByParallelEdge`). `result` receives the new boundary
/// (`makeAlignmentFromBoundary`, heights from `boundaryAlignment`) and `lineStart`, `lineEnd` the
/// ends of the new line. False, with the outputs untouched, when the boundary cannot be built or
/// measured, the points coincide, the boundary lies on the reference line, the target equals the
/// area within 0.001 m^2, or the division fails.
ZEMMATH_API bool subdivideArea(double targetArea, const CHorzAndVertAlnt& boundaryAlignment,
                               const C2DPoint& firstPoint, const C2DPoint& secondPoint,
                               CHorzAndVertAlnt& result, C2DPoint& lineStart, C2DPoint& lineEnd);

} // namespace zem_math
