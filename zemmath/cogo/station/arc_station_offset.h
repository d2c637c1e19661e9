#pragma once

/// \file
/// Station and offset against the full circle of an arc given by start, end, centre and sense.
///
/// `counterClockwise` has the meaning of arc_geometry.h: set, the arc runs counter-clockwise on the
/// map (azimuths seen from the centre decrease). Points are (North, East, height); the radius is
/// the plan distance from the centre to the start. Outputs are untouched when a function returns
/// false.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// The arc length from `start` to the foot of `point`, its radial offset and its height above the
/// arc's grade.
///
/// The offset is positive to the right of the direction of travel. The station runs in the arc's
/// sense round the whole circle, less `*base` (0 when `base` is null); a point in the gap beyond
/// the middle of the part of the circle that the arc leaves out gets a negative station instead, as
/// if it lay before the start. The height difference is the point's height above the centre less
/// the rise of the straight grade from `start` to `end` at that station.
///
/// False when a value is not finite, which includes any missing (NaN) height of `point`, `start`,
/// `end` or `centre` and an arc of no length: pass heights of 0 to ignore them.
[[nodiscard]] ZEMMATH_API bool getStationOffsetOnArc(double& arcLength, double& offset,
                                                     double& heightDifference, const TCoord3& point,
                                                     const TCoord3& start, const TCoord3& end,
                                                     const TCoord3& centre, bool counterClockwise,
                                                     const double* base);

/// The point `*arcLength` metres round the circle from `start`, in the arc's sense, as North, East
/// and the start's height. The length may be negative or exceed the circle. False when `arcLength`
/// is null or the point is not finite (a missing start height is NaN and so fails too).
[[nodiscard]] ZEMMATH_API bool getArcPointFromChord(double out[3], const double* arcLength,
                                                    const TCoord3& start, const TCoord3& centre,
                                                    bool counterClockwise);

/// The azimuth of travel, in RADIANS in [0, 2 pi), at the point of `getArcPointFromChord`. False
/// when that fails.
[[nodiscard]] ZEMMATH_API bool getChordDirection(double& direction, const double* arcLength,
                                                 const TCoord3& start, const TCoord3& centre,
                                                 bool counterClockwise);

} // namespace zem_math
