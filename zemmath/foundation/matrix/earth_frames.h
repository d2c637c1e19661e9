#pragma once

/// \file
/// Local frames on the earth, the curvature drop and the earth-centred covariance of a horizontal
/// and vertical precision.
///
/// The 3 x 3 matrices here are plain arrays of nine doubles in **row order**, element (i, j) at
/// 3 i + j, unlike `TMatrix3x3`. Latitudes and longitudes are in degrees; the longitude is first
/// brought into [0, 360), which does not change the result.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

/// The mean earth radius of the curvature drop, in metres.
inline constexpr double kCurvatureEarthRadius = kMeanEarthRadius;

/// d^2 / (2 * 6371000): the drop in metres of the earth's surface below the tangent plane at a
/// horizontal distance of d metres.
[[nodiscard]] ZEMMATH_API double EarthCurvatureDrop(double d);

/// The same for the horizontal length of `v`: (x^2 + y^2) / (2 * 6371000).
[[nodiscard]] ZEMMATH_API double EarthCurvatureDropXY(const TVector2& v);

/// out = diag(sh^2 / 2, sh^2 / 2, sv^2): a horizontal standard deviation `sh` split evenly over
/// north and east, and a vertical one `sv`.
ZEMMATH_API void ErrorEllipseDiagonal(double out9[9], double sh, double sv);

/// The local north-east-up frame at (lat, lon): its columns are the north
/// (-sin lat cos lon, -sin lat sin lon, cos lat), east (-sin lon, cos lon, 0) and up
/// (cos lat cos lon, cos lat sin lon, sin lat) unit vectors in earth-centred coordinates, so
/// R v turns local north, east, up components into earth-centred ones.
ZEMMATH_API void RotationMatrixFromAngles(double out9[9], double lat, double lon);

/// The same three vectors as columns in the order east, north, up.
ZEMMATH_API void LocalFrameFromLatLon(double out9[9], double lat, double lon);

/// out = transpose(in); `in` and `out` must not overlap.
ZEMMATH_API void TransposeMatrix3x3(const double in9[9], double out9[9]);

/// P = A B; P must overlap neither factor.
ZEMMATH_API void MultiplyMatrix3x3(const double A9[9], const double B9[9], double P9[9]);

/// The earth-centred covariance R D transpose(R) of a horizontal standard deviation `sh` and a
/// vertical one `sv` (metres) at (lat, lon), with D = `ErrorEllipseDiagonal` and
/// R = `RotationMatrixFromAngles`, in packed order (V00, V01, V11, V02, V12, V22), square metres.
ZEMMATH_API void CovarianceFromEllipse(double lat, double lon, double sh, double sv,
                                       double out6[6]);

} // namespace zem_math
