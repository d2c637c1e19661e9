#pragma once

#include <zemmath/foundation/points/cartesian_vector3.h>

#include <algorithm>

namespace zem_math::detail {

/// Three points closer than this to one line, in metres, span no plane and no circle. It is ten
/// times the spacing of doubles at grid coordinates, so rounding cannot bend a straight line.
inline constexpr double kCollinearTolerance = 1e-8;

/// True when the triangle with the sides `u` and `v`, which leave the same corner, is no higher
/// than `kCollinearTolerance` above its longest side. Also true for NaN.
inline bool areCollinear(const TCartesianVector3& u, const TCartesianVector3& v) {
    const double longestSide = std::max({u.length(), v.length(), (v - u).length()});
    return !(u.cross(v).length() > kCollinearTolerance * longestSide);
}

} // namespace zem_math::detail
