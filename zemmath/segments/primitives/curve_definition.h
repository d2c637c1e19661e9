#pragma once

/// \file
/// What a curve's definition must hold for the curve to be placed in the plane: the one rule that
/// the straight, the arc, the spiral and the IP curve share for their lengths and radii.

#include <cmath>

namespace zem_math {

/// The smallest radius of a curve, in metres: 1 mm. Road radii are metres to kilometres; a radius
/// below this comes from a slip in the field (an empty radius field reads as 0) and turns the
/// direction through a full circle within 6 mm, so that bearings grow beyond all meaning (a radius
/// of 1e-9 m gives 5.7e11 degrees over 10 m). Such a radius gives no curve.
inline constexpr double kSmallestCurveRadius = 1e-3;

/// A length that a curve can have: finite and not negative. A length of 0 is a curve that stays
/// at its start point (a repeated plan point).
[[nodiscard]] inline bool isPlaceableLength(double length) {
    return std::isfinite(length) && length >= 0.0;
}

/// A radius, of either sign, on which a curve can turn: finite and at least
/// `kSmallestCurveRadius` in magnitude.
[[nodiscard]] inline bool isPlaceableRadius(double radius) {
    return std::isfinite(radius) && std::abs(radius) >= kSmallestCurveRadius;
}

/// A radius, of either sign, on which a curve of `length` metres can turn: finite, and at least
/// `kSmallestCurveRadius` in magnitude unless the length is 0 (a curve that stays at its start
/// point needs no radius).
[[nodiscard]] inline bool isPlaceableRadius(double radius, double length) {
    return length == 0.0 ? std::isfinite(radius) : isPlaceableRadius(radius);
}

} // namespace zem_math
