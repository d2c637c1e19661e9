#pragma once

#include <zemmath/cogo/station/station_offset.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

class CHorzAlntElemBase;

// Station and offset of a point against one horizontal element or a circular arc. Points are
// (North, East, height) in metres; offsets are positive to the right of the direction of travel;
// chainages are metres. A function that returns false leaves the fields it had not yet written
// untouched.

/// The chainage and offset of `point` on `element` (`getChainageOffset`), the foot point on it
/// (plan only: its height is missing) and the element's direction there in DEGREES. The height
/// difference is not written. False when the point lies beside no part of the element.
[[nodiscard]] ZEMMATH_API bool computeStationOffsetOnSegment(StationOffsetResult& result,
                                                             const TCoord3& point,
                                                             const CHorzAlntElemBase& element);

/// Station and offset of `point` on `arc`, from the arc's start: on the arc where the point lies
/// beside it, else on the arc's full circle, where a point in the gap nearer the start gets a
/// negative station. The direction is in DEGREES, the height difference 0. False when neither
/// gives an answer.
[[nodiscard]] ZEMMATH_API bool
computeArcStationOffset(StationOffsetResult& result, const TCoord3& point, const CArcByCentre& arc);

/// `computeArcStationOffset` on the arc from `start` about `centre` to the radial through `end`,
/// clockwise on the map when `positive` is set. The height difference is the rise of the straight
/// grade from the start height to the end height at the station (along the arc in its running
/// sense); NaN when either height is missing or the arc has no length.
[[nodiscard]] ZEMMATH_API bool
computeArcByCentreStationOffset(StationOffsetResult& result, const TCoord3& point,
                                const TCoord3& start, const TCoord3& end, const TCoord3& centre,
                                bool positive);

/// The same on the arc from `start` through `onArc` to `end`. False when the three points give no
/// arc (collinear within rounding).
[[nodiscard]] ZEMMATH_API bool
computeArcBy3PointsStationOffset(StationOffsetResult& result, const TCoord3& point,
                                 const TCoord3& start, const TCoord3& end, const TCoord3& onArc);

} // namespace zem_math
