#pragma once

/// \file
/// Small metric offsets near a geographic point, and back.
///
/// Latitudes, longitudes and bearings are in degrees, bearings from North towards East; offsets
/// are in metres. The work is done on a local sphere, whose radius is the Gaussian mean radius of
/// the WGS84 ellipsoid unless a radius is given, so it holds for short distances only: against the
/// ellipsoid the east offset is up to 3.4 m per km off at the equator and 1.5 m per km at latitude
/// 48, and up to 0.19 degrees in a bearing. Use the geodesic (`GeodesicInverse`, `GeodesicDirect`)
/// where the ellipsoid matters.
///
/// MIND THE ORDER of the offsets, which differs on purpose: `GetMetresFromGeoDelta` and
/// `GetOffsetInDegrees` take and give NORTH FIRST; `GeoOffsets` and `GetGeoOffsetFromMetres` EAST
/// FIRST. Computed longitudes are not wrapped, so they can leave [-180, 180]; longitude
/// differences are taken the short way round. None of these functions has a failure value: a NaN
/// passes through. The other geographic functions of cogo (cross_bearings_geo.h,
/// gaussian_radius.h, geodesic_inverse_points.h) take degrees as well, latitude before longitude.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/geodesy/geo_delta.h>

namespace zem_math {

/// The point at the offsets `north` and `east` from (`latitude1`, `longitude1`): the inverse of
/// `GetMetresFromGeoDelta` at one point, on the sphere of radius `radius` + `height` (a radius
/// within 1e-12 of 0 stands for the WGS84 Gaussian mean radius at `latitude1`). The east offset is
/// laid along the parallel of the mean latitude. Only where that parallel's radius is within
/// 1e-12 m of 0 does the longitude stay `longitude1`; at a pole itself (where cos 90 degrees is
/// 6e-17) an east offset gives a huge longitude, which names the same point.
/// @param[out] latitude, longitude the point (degrees)
/// @param latitude1, longitude1 the point of departure (degrees)
/// @param north, east the offsets, NORTH FIRST here (metres)
/// @param height the height above the sphere (metres)
/// @param radius the sphere's radius, or 0 for the Gaussian mean radius (metres)
ZEMMATH_API void GetOffsetInDegrees(double& latitude, double& longitude, double latitude1,
                                    double longitude1, double north, double east, double height,
                                    double radius);

/// The offsets from point 1 to point 2 on the WGS84 Gaussian sphere at height 0, EAST FIRST:
/// `GetMetresFromGeoDelta` with its outputs exchanged.
/// @param latitude1, longitude1, latitude2, longitude2 the two points (degrees)
/// @param[out] east, north the offsets from point 1 to point 2, EAST FIRST (metres)
ZEMMATH_API void GeoOffsets(double latitude1, double longitude1, double latitude2,
                            double longitude2, double& east, double& north);

/// The bearing from point 1 to point 2 in [0, 360) degrees, from the offsets of `GeoOffsets`; 0
/// for points within 1e-12 m.
[[nodiscard]] ZEMMATH_API double GeoBearing(double latitude1, double longitude1, double latitude2,
                                            double longitude2);

/// The point at the offsets `east` and `north` (EAST FIRST) from (`latitude`, `longitude`), on
/// the WGS84 Gaussian sphere of the mean latitude, found in two passes. Round trips through
/// `GeoOffsets` below latitude 80 hold to 5e-9 m at 100 m, 1e-7 m at 1 km and 1e-4 m at 10 km.
/// Where the cosine of a latitude is below 1e-6 (at a pole), the longitude stays.
/// @param latitude, longitude the point of departure (degrees)
/// @param east, north the offsets, EAST FIRST here (metres)
/// @param[out] newLatitude, newLongitude the point (degrees)
ZEMMATH_API void GetGeoOffsetFromMetres(double latitude, double longitude, double east,
                                        double north, double& newLatitude, double& newLongitude);

/// The point `distance` metres from (`latitude1`, `longitude1`) along the bearing `angle1` +
/// `angle2` (degrees), on a sphere of radius 6,371,000 m. Only where the parallel of the mean
/// latitude has a radius below 1e-6 m (a cosine below about 1.6e-13, at a pole) does the longitude
/// stay; just beside a pole an east step gives a large change of longitude.
ZEMMATH_API void ConvertMetresToDegrees(double latitude1, double longitude1, double distance,
                                        double angle1, double angle2, double& latitude,
                                        double& longitude);

} // namespace zem_math
