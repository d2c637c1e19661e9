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

/// The largest radius of a curve, in metres: 1e9 m, for arcs, spirals and IP curves alike, for the
/// arcs that point records describe, and for the vertical arcs of a profile. Road radii stay below
/// 1e5 m in plan and 1e6 m in profile; a larger radius is a straight that rounding bent, and no
/// query can keep its micrometres: an arc is measured from its centre a radius off, whose
/// coordinates the doubles hold only to 1e-16 of the radius, and a nearly straight corner turns by
/// angles whose rounding (1e-16 rad) moves its tangent points by as much times the radius. Up to
/// this radius every point, direction, distance along and offset of such a curve is right to 1e-6 m
/// at grid coordinates; at 1e10 m chainages beside an arc are 4e-6 m off. A vertical arc's heights
/// are measured from its centre a radius off as well: 1.2e-7 m off at 1e9 m, 1.4e-6 m at 1e10 m and
/// 0.2 mm at 1e12 m.
inline constexpr double kLargestCurveRadius = 1e9;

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

/// A radius, of either sign, on which a curve can turn: at least `kSmallestCurveRadius` and at
/// most `kLargestCurveRadius` in magnitude (so finite).
[[nodiscard]] inline bool isPlaceableRadius(double radius) {
    return std::abs(radius) >= kSmallestCurveRadius && std::abs(radius) <= kLargestCurveRadius;
}

/// A radius, of either sign, on which a curve of `length` metres can turn: at most
/// `kLargestCurveRadius` in magnitude, and at least `kSmallestCurveRadius` unless the length is 0
/// (a curve that stays at its start point needs no radius).
[[nodiscard]] inline bool isPlaceableRadius(double radius, double length) {
    return length == 0.0 ? std::abs(radius) <= kLargestCurveRadius : isPlaceableRadius(radius);
}

/// A radius, of either sign, of a circular arc of `length` metres: the rule of every curve.
[[nodiscard]] inline bool isPlaceableArcRadius(double radius, double length) {
    return isPlaceableRadius(radius, length);
}

} // namespace zem_math
