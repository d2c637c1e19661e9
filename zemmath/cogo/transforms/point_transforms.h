#pragma once

/// \file
/// Rotation, scaling and translation of one point given by loose coordinates: x North, y East, z
/// up. Angles are in DEGREES. The functions that return an int cannot fail and return 0.
///
/// The transformations differ one by one, so read each declaration: here the rotations turn from
/// East towards North but `createRotatedPoint` from North towards East; `ComputeListRotation`
/// (list_transforms.h) turns in RADIANS from North towards East while `ComputeListShift` takes
/// DEGREES; `CHorzSimilarityTransform` turns a `CPlaneAngle` from East towards North. None takes
/// east first.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Turns (`x`, `y`) about the centre by `angleTo` - `angleFrom`, from East TOWARDS NORTH.
ZEMMATH_API int RotatePoints2D(double centreX, double centreY, double& x, double& y,
                               double angleFrom, double angleTo);

/// Scales the point's distance from the centre; `z` changes only when `withHeight` is set.
ZEMMATH_API int ScalePoints2D(double scale, double centreX, double centreY, double centreZ,
                              bool withHeight, double& x, double& y, double& z);

/// Moves the point by (`dx`, `dy`, `dz`).
ZEMMATH_API int TranslatePoints2D(double dx, double dy, double dz, double& x, double& y, double& z);

/// Moves the point by `distance` along `bearing` (from North towards East) and up by `dz`.
ZEMMATH_API int TranslatePointsPolar2D(double bearing, double distance, double dz, double& x,
                                       double& y, double& z);

/// (`x`, `y`) turned about the origin by `angle`, from East TOWARDS NORTH. Always true.
ZEMMATH_API bool RotatePoint2D(double x, double y, double angle, double& outX, double& outY);

/// The point turned about the origin by `angle`, from North TOWARDS EAST, with `z` passed through.
/// For a point less than 1e-8 from the origin in plan it writes (0, 0, `z`) and returns false.
ZEMMATH_API bool createRotatedPoint(double x, double y, double z, double angle, double& outX,
                                    double& outY, double& outZ);

} // namespace zem_math
