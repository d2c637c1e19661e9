#pragma once

/// \file
/// Distances between the ground and the ellipsoid, and straight distances through the earth. An
/// ellipsoid is given by its semi-major axis `a` (metres) and its INVERSE flattening; latitudes and
/// longitudes are in DEGREES, heights in metres above the ellipsoid.

#include <zemmath/cogo/geographic/gaussian_radius.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

/// `distance` on the ellipsoid taken up to `height`: (R + h) / R times it, with R the Gaussian
/// mean radius (`GaussianMeanRadius`). False, with `result` untouched, when R is below 1e-5 m (as
/// for a = 0) or the result is not finite (as for a NaN height); so for its three siblings.
[[nodiscard]] ZEMMATH_API bool GetGroundDistance(double distance, double height, double a,
                                                 double inverseFlattening, double latitude,
                                                 double& result);

/// The reverse of `GetGroundDistance`: R / (R + h) times `distance`.
[[nodiscard]] ZEMMATH_API bool GetGeodeticDistance(double distance, double height, double a,
                                                   double inverseFlattening, double latitude,
                                                   double& result);

/// `GetGroundDistance` with the means of the radii at two latitudes and of two heights.
[[nodiscard]] ZEMMATH_API bool GetGroundDistanceMean(double distance, double height1,
                                                     double height2, double a,
                                                     double inverseFlattening, double latitude1,
                                                     double latitude2, double& result);

/// `GetGeodeticDistance` with the means of the radii at two latitudes and of two heights.
[[nodiscard]] ZEMMATH_API bool GetGeodeticDistanceMean(double distance, double height1,
                                                       double height2, double a,
                                                       double inverseFlattening, double latitude1,
                                                       double latitude2, double& result);

/// Earth-centred `xyz` from `geodetic` (latitude, longitude, height). An inverse flattening below
/// 0.1 in size stands for 298.257222101, a semi-major axis below 5,000,000 m for 6,378,137 m.
ZEMMATH_API void geodeticToEcef(double a, double inverseFlattening, double xyz[3],
                                const double geodetic[3]);

/// The straight distance through the earth between two geodetic points (latitude, longitude,
/// height), with the defaults of `geodeticToEcef`. False, with `distance` untouched, when a point
/// is null or the distance is not finite.
[[nodiscard]] ZEMMATH_API bool getObservationDistance3D(double a, double inverseFlattening,
                                                        const double* first, const double* second,
                                                        double& distance);

} // namespace zem_math
