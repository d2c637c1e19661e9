/*
 * Computes the length, cross product and dot product of plane vectors straight from their
 * components.
 */
#pragma once

#include <zemmath/foundation/points/point_2d.h>

#include <cmath>

namespace zem_math {

/// Plane vectors held in `C2DPoint` (first, second).
///@{
[[nodiscard]] inline double vectorLength2(const C2DPoint& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
// Swapping the arguments flips the sign; parallel vectors give 0.
[[nodiscard]] inline double crossProduct2(const C2DPoint& a, const C2DPoint& b) {
    return a.x * b.y - a.y * b.x;
}
[[nodiscard]] inline double dotProduct2(const C2DPoint& a, const C2DPoint& b) {
    return a.x * b.x + a.y * b.y;
}
///@}

} // namespace zem_math
