#pragma once

/// \file
/// Shifting a geographic position by metric offsets on a sphere of radius 6,378,137 m.
///
/// Latitudes and longitudes are in degrees, offsets in metres. The sphere makes these good for
/// short steps only: northward steps are up to 0.7 % off the ellipsoid. Use the geodesic
/// (`GeodesicDirect`) where that matters.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The change of longitude, degrees, of an `east` offset (metres) along the parallel of
/// `latitude` degrees; 0 where the cosine of the latitude is within 1e-12 of 0 (at a pole).
[[nodiscard]] ZEMMATH_API double sphereDegreesPerMetre(double latitude, double east);

/// Moves (`latitude`, `longitude`) by `north` and then `east` metres, in place. A step across a
/// pole comes down on the far side of it: the latitude is reflected there and the longitude turns
/// by 180 degrees. The latitude ends in [-90, 90], the longitude in [-180, 180]. NaN and infinite
/// input give NaN.
/// @param north, east the offsets, NORTH FIRST (metres)
/// @param[in,out] latitude, longitude the position (degrees)
ZEMMATH_API void shiftGeographic(double north, double east, double& latitude, double& longitude);

/// Moves a position by the offsets (`d1`, `d2`, `d3`) of a frame turned by the angles `g1`, `g2`,
/// `g3` (radians; with all three 0, `d1` is north, `d2` east and `d3` up), in place: the
/// latitude and longitude by `shiftGeographic` with the turned north and east offsets, the
/// `height` (metres) by the turned up offset.
///
/// When any of `northVariance`, `eastVariance` and `upVariance` is not null it receives the
/// variance (square metres) of that offset from the standard deviations `sd1`, `sd2`, `sd3`
/// (radians) of the three angles. Mind that this is not plain propagation: except in the terms
/// of `sd2` for north and east, every coefficient is taken as its absolute value, which bounds
/// the variance from above.
ZEMMATH_API void shiftGeographicRotated(double d1, double d2, double d3, double g1, double g2,
                                        double g3, double sd1, double sd2, double sd3,
                                        double& latitude, double& longitude, double& height,
                                        double* northVariance, double* eastVariance,
                                        double* upVariance);

} // namespace zem_math
