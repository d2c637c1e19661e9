#pragma once

/// \file
/// Rotations between an earth-centred frame and local frames, as `TMatrix3x3` (column storage).
/// Angles are in radians.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/matrix/matrix_3x3.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

/// For `angles` (a, b), a latitude and a longitude: the matrix whose rows are the local north
/// (-cos b sin a, -sin b sin a, cos a), east (-sin b, cos b, 0) and up
/// (cos b cos a, sin b cos a, sin a) unit vectors, so M v gives the local north, east and up
/// components of an earth-centred vector v.
[[nodiscard]] ZEMMATH_API TMatrix3x3 RotationFromTwoAngles(const TVector2& angles);

/// The transpose of `RotationFromTwoAngles`(elevation, azimuth) of `v`: its columns are
/// (-cos az sin el, -sin az sin el, cos el), (-sin az, cos az, 0) and v / |v|. A vertical or zero
/// `v` is outside its domain.
[[nodiscard]] ZEMMATH_API TMatrix3x3 FrameFromDirection(const TCartesianVector3& v);

/// A frame along `v` seen in the local frame of `angles`: its first row is v / |v|, its second the
/// horizontal unit vector at right angles to the azimuth of v in that local frame (expressed in
/// the outer frame), and its third completes the frame with an upward third axis. **Its
/// determinant is -1**: the frame is left-handed. A vertical or zero `v` is outside its domain.
[[nodiscard]] ZEMMATH_API TMatrix3x3 FrameAlongVector(const TCartesianVector3& v,
                                                      const TVector2& angles);

} // namespace zem_math
