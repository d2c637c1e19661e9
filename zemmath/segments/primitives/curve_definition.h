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

/// The largest radius of a circular arc, in metres: 4.5e12 m, the largest whose doubles still
/// hold a millimetre. An arc is measured from its centre, which lies a radius off; beyond this
/// the offsets and chainages measured from it lose their digits (beside an arc of radius 5e73 m
/// every point reads as on the arc, at its start). Such an arc is a straight for every purpose.
/// A spiral is measured from its own start, so its radius needs no such bound.
inline constexpr double kLargestArcRadius = 4.5e12;

/// The largest length of a spiral, in metres: 4.5e12 m, the largest whose doubles still hold a
/// millimetre. A leaving spiral is measured back from the far end of its law, at the law
/// distance L - d; beyond this that difference rounds away (on a leaving spiral of 1e20 m every
/// point within kilometres of its start reads as the start itself).
inline constexpr double kLargestSpiralLength = 4.5e12;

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

/// A radius, of either sign, of a circular arc of `length` metres: placeable as above, and at most
/// `kLargestArcRadius` in magnitude.
[[nodiscard]] inline bool isPlaceableArcRadius(double radius, double length) {
    return isPlaceableRadius(radius, length) && std::abs(radius) <= kLargestArcRadius;
}

} // namespace zem_math
