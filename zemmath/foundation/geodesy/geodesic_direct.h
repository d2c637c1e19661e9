#pragma once

/// \file
/// The direct problem of geodesy: the end of a geodesic of given start, azimuth and length on an
/// ellipsoid.
///
/// The method is Vincenty's direct solution, with Helmert's expansion in k1 for the length as in
/// the inverse (`inverseGeodesic`); the arc on the auxiliary sphere is iterated until it changes
/// by less than 1e-14 rad. The ellipsoid is given by its semi-major axis a (metres) and its
/// inverse flattening 1/f. Latitudes, longitudes and the azimuth are in degrees, the azimuth from
/// North towards East; the distance is in metres and may be negative, which walks the geodesic
/// backwards. Against an exact solution the end point is good to 1e-8 m at 100 m, 1e-7 m at 10 km,
/// 1e-6 m at 100 km and 1e-4 m up to 15,000 km, at any latitude.
///
/// The end longitude is the start longitude plus the longitude difference in (-180, 180], without
/// wrapping, so it can leave [-180, 180]. A distance below 1e-9 m in size gives the start point.
/// No failure value: a NaN passes through.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// The end (latitude 2, longitude 2) of the geodesic from (latitude 1, longitude 1).
ZEMMATH_API void computeGeodesicDirect(double a, double inverseFlattening, double latitude1,
                                       double longitude1, double azimuth, double distance,
                                       double& latitude2, double& longitude2);

/// The same on points whose first coordinate is the latitude and whose second is the longitude.
/// `end` may be `start`. Always true.
ZEMMATH_API bool GeodesicDirect(double a, double inverseFlattening, const C2DPoint& start,
                                double azimuth, double distance, C2DPoint& end);

} // namespace zem_math
