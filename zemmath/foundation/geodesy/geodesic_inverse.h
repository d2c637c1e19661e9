#pragma once

/// \file
/// The inverse problem of geodesy: distance and azimuths between two points on an ellipsoid.
///
/// The method is Vincenty's, with the longitude on the auxiliary sphere taken in one step from a
/// series in the flattening to its third power and the distance from Helmert's expansion in k1.
/// The ellipsoid is given by its semi-major axis a (metres) and its inverse flattening 1/f;
/// latitudes, longitudes and azimuths are in degrees, azimuths from North towards East.
///
/// Against an exact solution, for every latitude up to the poles, the distance is good to
/// 1.3e-6 m up to 10 km, 1.3e-4 m up to 1,000 km, 1.4e-3 m up to 10,000 km and 0.018 m up to
/// 15,000 km (the worst of 2.4 million lines from 10,000 to 15,000 km is 0.0171 m, at 15,000 km),
/// and the azimuths to 5e-5 arc seconds from 100 m to 10,000 km; beside a pole, where
/// the azimuths turn quickly, they move the far end of a line sideways by less than 1e-6 m.
/// Pairs near the antipode, where the series does not reach the solution, are refused rather
/// than answered wrongly: nothing under 19,200 km is refused, and every accepted answer is within
/// 6.5 m.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The longitude difference `lambda` (radians) on the auxiliary sphere for the longitude
/// difference `L` (radians) on the ellipsoid, as a series in f to the third power, given the
/// spherical arc `sigma` (radians) with its sine and cosine and the reduced latitudes of both
/// points by their sines and cosines. Coincident points (|sigma| < 1e-14) give L. False, with
/// `lambda` untouched, for antipodal points (sigma within 1e-12 of pi).
[[nodiscard]] ZEMMATH_API bool vincentySeries(double inverseFlattening, double sigma,
                                              double sinSigma, double cosSigma, double L,
                                              double sinU1, double cosU1, double sinU2,
                                              double cosU2, double& lambda);

/// Distance (metres) and azimuths between (`latitude1`, `longitude1`) and (`latitude2`,
/// `longitude2`), degrees.
///
/// `forwardAzimuth` is the azimuth at point 1 towards point 2 and `backAzimuth` the azimuth at
/// point 2 towards point 1, both in [0, 360] (the upper end by rounding). A longitude difference
/// beyond 180 degrees is taken the other way round. Two equal points give distance 0 and both
/// azimuths 0. `passCount` receives 1 (the method takes two passes), `lambda` the longitude
/// difference on the auxiliary sphere (radians) and `mode` 1.
///
/// `longWay` 1 asks for the longer part of the great ellipse through the points. Such answers
/// rarely meet the closing test below, so it usually gives false.
///
/// False, with the azimuths and the distance untouched, when:
/// - the points are antipodal (silently);
/// - the solution does not close: the longitude difference that the found geodesic implies
///   misses the given one by more than 1e-6 rad (silently; this refuses near-antipodal pairs);
/// - an angle or `a` is not finite or the inverse flattening is NaN (an infinite one is a sphere),
///   with the trace line "Bad input for inverse: lat1: ... lon1: ... lat2: ... lon2: ..." on the
///   summary channel.
[[nodiscard]] ZEMMATH_API bool inverseGeodesic(double a, double inverseFlattening, double latitude1,
                                               double longitude1, double latitude2,
                                               double longitude2, double& forwardAzimuth,
                                               double& backAzimuth, double& distance,
                                               std::int32_t& passCount, double& lambda,
                                               std::int32_t longWay, std::int32_t& mode);

/// `inverseGeodesic` the short way, with both azimuths brought into [0, 360), never 360. Mind the
/// order of the outputs: forward azimuth, DISTANCE, back azimuth. The ellipsoid comes FIRST. False
/// when `inverseGeodesic` fails; the outputs are then untouched.
[[nodiscard]] ZEMMATH_API bool invertGeodesicNormalized(double a, double inverseFlattening,
                                                        double latitude1, double longitude1,
                                                        double latitude2, double longitude2,
                                                        double& forwardAzimuth, double& distance,
                                                        double& backAzimuth);

} // namespace zem_math
