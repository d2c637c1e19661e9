#pragma once

/// \file
/// Station and offset of a point against a straight reference, and the point at a direction and a
/// distance from a start.
///
/// In plane mode points are (North, East, height) in metres. With `geographic` set their first
/// coordinate is the latitude and their second the longitude, in degrees: plan offsets are then
/// taken on the sphere of the WGS84 Gaussian mean radius at the mean latitude, and foot and target
/// points are found by the direct geodesic problem on the WGS84 ellipsoid. The two models differ by
/// up to 3.4 m per km (1.5 m per km at latitude 48), so the foot of a point with offset 0 can lie
/// that far from the point itself.
///
/// Directions run from North towards East. They come in as `CPlaneAngle`s and go out as RADIANS:
/// `StationOffsetResult::direction` in [-pi, pi], `getChordDirection` (arc_station_offset.h) in
/// [0, 2 pi).
///
/// A missing height is NaN with the height bit cleared, in the inputs as in the outputs. A
/// geographic computation takes a missing height as 0 where it reduces a distance, but reports
/// every height that it cannot form as missing.

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// The station of a point against a reference. All zero by default.
struct StationOffsetResult {
    double offset = 0.0;    ///< Metres, POSITIVE TO THE RIGHT of the reference.
    double chainage = 0.0;  ///< Metres along the reference from its start.
    double direction = 0.0; ///< Direction of the reference at the station; unit per function.
    double heightDifference = 0.0; ///< Per function; NaN when it cannot be formed.
    TCoord3 footPoint;             ///< The reference's point at the station, with its mask.
};

/// Station and offset of `point` against the unbounded line from `start` along `direction`
/// (an azimuth from North towards East): stations before the start are negative.
///
/// The direction of the result is that of the line in RADIANS, in [-pi, pi]. The foot takes the
/// start's height and the height difference is point minus start, both missing unless the heights
/// they need are valid. False, with `result` untouched, when a plan coordinate or the direction is
/// not finite.
[[nodiscard]] ZEMMATH_API bool computeStationOffset(StationOffsetResult& result,
                                                    const TCoord3& point, const TCoord3& start,
                                                    const CPlaneAngle& direction, bool geographic);

/// Station and offset of `point` against the line through `a` and `b`, with the direction in
/// RADIANS in [-pi, pi].
///
/// When `a` and `b` both have heights, the station runs along the sloping line in space and the
/// foot lies on it: its plan position is the plan foot, its height that of the sloping line at the
/// station. The height difference is point minus foot when all three heights are valid.
///
/// A plumb line (`a` and `b` equal in plan) has the horizontal distance as its offset and no
/// direction (NaN); its station is the height of `point` above `a`, counted positive towards `b`,
/// and its foot is `a` at the height of `point`. Without the three heights station, foot height
/// and height difference are missing. In geographic mode the line is the straight line from `a`
/// on the initial bearing to `b` and the heights play no part in the station.
///
/// False, with `result` untouched, when a plan coordinate is not finite.
[[nodiscard]] ZEMMATH_API bool computeLineStationOffset(StationOffsetResult& result,
                                                        const TCoord3& point, const TCoord3& a,
                                                        const TCoord3& b, bool geographic);

/// The point `distance` metres from `start` along `direction` (from North towards East), and
/// `heightDifference` above it. A negative distance goes the other way. The point takes the
/// start's mask. In geographic mode the distance is the length of the geodesic. A distance within
/// 1e-12 of 0 gives the start, raised by a height difference that is not within 1e-12 of 0.
/// Always true.
ZEMMATH_API bool computeTargetPoint(TCoord3& out, const TCoord3& start,
                                    const CPlaneAngle& direction, double distance,
                                    double heightDifference, bool geographic);

} // namespace zem_math
