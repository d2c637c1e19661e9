#pragma once

/// \file
/// Small operations on vectors in space. An output may be the same object as an input. Azimuths run
/// from the x axis towards the y axis and elevations up from the xy plane, both in radians.
/// Tolerances are absolute.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>

#include <vector>

namespace zem_math {

/// The scalar product of `u` and `w`.
[[nodiscard]] ZEMMATH_API double dotProduct(const TCartesianVector3& u, const TCartesianVector3& w);

/// The vector product `u` x `w`.
ZEMMATH_API void crossProduct(TCartesianVector3& out, const TCartesianVector3& u,
                              const TCartesianVector3& w);

/// The distance of `p` from the unbounded line through `a` and `b`; from `a` when the two coincide.
[[nodiscard]] ZEMMATH_API double distancePointToLine(const TCartesianVector3& a,
                                                     const TCartesianVector3& b,
                                                     const TCartesianVector3& p);

/// True when the vectors are parallel or opposite: the cosine of their angle is within 1e-12 of 1
/// or -1, which allows 1.4e-6 radians. False for a zero vector.
[[nodiscard]] ZEMMATH_API bool areParallel(const TCartesianVector3& u, const TCartesianVector3& w);

/// True when the scalar product of the two legs that meet at `p1` is within 1e-12 of zero.
[[nodiscard]] ZEMMATH_API bool areOrthogonal(const TCartesianVector3& p0,
                                             const TCartesianVector3& p1,
                                             const TCartesianVector3& p2);

/// `x` limited to the range from `lo` to `hi`; NaN passes through.
[[nodiscard]] ZEMMATH_API double clampValue(double x, double lo, double hi);

/// The value at `t` from `a` (0) to `b` (1). Unlike `std::lerp` it CLAMPS `t` to [0, 1]; call it as
/// `zem_math::lerp`.
[[nodiscard]] ZEMMATH_API double lerp(double a, double b, double t);

/// `lerp` of each component.
[[nodiscard]] ZEMMATH_API TCartesianVector3 lerp(const TCartesianVector3& a,
                                                 const TCartesianVector3& b, double t);

/// The distance of two points.
[[nodiscard]] ZEMMATH_API double getDistance(const TCartesianVector3& a,
                                             const TCartesianVector3& b);

/// The vector of `length` along `azimuth` and `elevation`.
ZEMMATH_API void calcPolarVector(TCartesianVector3& out, double azimuth, double elevation,
                                 double length);

/// `calcPolarVector` at a quarter turn beyond `azimuth`.
ZEMMATH_API void calcCrossPolarVector(TCartesianVector3& out, double azimuth, double elevation,
                                      double length);

/// `v` scaled to unit length; the zero vector when `v` is NO LONGER THAN 1e-6.
ZEMMATH_API void normalizeVector(TCartesianVector3& out, const TCartesianVector3& v);

/// The vector opposite to (`x`, `y`, `z`).
ZEMMATH_API void invertVector(TCartesianVector3& out, double x, double y, double z);

/// Points from `a` towards `b`, `step` apart. `b` itself is never among them. With `centred` set
/// they are moved on by half of the remainder that the last whole step leaves, which is nothing
/// when the step divides the length. Empty when the ends coincide, when `step` is not positive, or
/// when there would be more than 2^31 - 1 points.
[[nodiscard]] ZEMMATH_API std::vector<TCartesianVector3>
interpolatePoints(const TCartesianVector3& a, const TCartesianVector3& b, double step,
                  bool centred);

} // namespace zem_math
