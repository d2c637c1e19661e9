#pragma once

/// \file
/// The leg between two points: bearing, distances and height difference. SUCCESS IS 0 here; -1
/// means that the points lie within 1e-5 m of each other in plan. The bearing is in DEGREES from
/// North towards East. Latitudes and longitudes, here and in ground_distance.h, are degrees too,
/// and every point comes north (or latitude) first.

#include <zemmath/cogo/reductions/scale_factor_settings.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// Result codes of the traverse legs.
inline constexpr int kLegComputed = 0;
inline constexpr int kLegTooShort = -1;

/// The leg from a first point to a second. All zero by default.
struct TraverseLegResult {
    double bearing = 0.0;                  ///< DEGREES in [0, 360), from North towards East.
    double horizontalDistance = 0.0;       ///< Metres.
    double heightDifference = 0.0;         ///< Second minus first; corrected when asked.
    double firstDifference = 0.0;          ///< North (second minus first).
    double secondDifference = 0.0;         ///< East.
    double measuredHeightDifference = 0.0; ///< Without a correction.
    double grade = 0.0;                    ///< PERCENT, from the measured height difference.
    double slopeDistance = 0.0;            ///< From the measured height difference.
};

/// The leg between two points (North, East, height). In geographic mode the points are
/// (latitude, longitude in DEGREES, height) on WGS84, and the differences are the components
/// towards north, east and up at the first point of the straight line between them: the height
/// difference is then the local up component, 78 mm below the difference of the heights at 1 km.
///
/// With `curvatureAndRefraction` set, the height difference gains 0.86 (sqrt(d^2 + R^2) - R) for a
/// horizontal distance d and R = 6,371,000 m; grade and slope distance ignore it. Returns
/// `kLegComputed`, or `kLegTooShort` with `result` filled all the same but for a grade of 0.
ZEMMATH_API int TrigReduction(bool geographic, const TCoord3& first, const TCoord3& second,
                              bool curvatureAndRefraction, TraverseLegResult& result);

/// `TrigReduction` of points given as three doubles each.
ZEMMATH_API int TrigReductionCoords(bool geographic, const double first[3], const double second[3],
                                    bool curvatureAndRefraction, TraverseLegResult& result);

/// The plane leg between two points (North, East, height), its horizontal distance scaled from
/// grid to ground by `settings` when `scale` is set (which may default the settings, see
/// `CScaleFactorSettings`). Returns `kLegComputed`, or `kLegTooShort` with `result` untouched when
/// the scaled distance is below 1e-5 m.
ZEMMATH_API int TraverseLeg3D(const double first[3], const double second[3],
                              TraverseLegResult& result, CScaleFactorSettings& settings,
                              bool scale);

} // namespace zem_math
