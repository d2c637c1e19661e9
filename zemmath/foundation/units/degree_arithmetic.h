#pragma once

/// \file
/// Arithmetic of directions in degrees. Azimuths run clockwise from north; a mathematical angle
/// runs counter-clockwise from east. "Wrapped" means `fmod` by 360, which keeps the sign, so a
/// wrapped value lies in (-360, 360). NaN passes through every function that returns a double.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Wrapped; with `positive`, a negative result gets 360 added: [0, 360). Without it the result
/// keeps the sign of `degrees`. A tiny negative value such as -1e-14 becomes 360.0 with `positive`.
[[nodiscard]] ZEMMATH_API double NormalizeAngle360(double degrees, bool positive);

/// Wrapped, then folded into (-180, 180]. With `halfTurn` a negative result gets 180 added,
/// giving [0, 180]: the direction of an undirected line.
[[nodiscard]] ZEMMATH_API double NormalizeAngle180(double degrees, bool halfTurn);

/// One fold without wrapping: above 180 minus 360, at or below -180 plus 360. Only values in
/// (-540, 540] land in (-180, 180].
[[nodiscard]] ZEMMATH_API double NormalizeAngle180b(double degrees);

/// `a` - `b` folded once, as by `NormalizeAngle180b`: the turn from `b` to `a`, in (-180, 180]
/// for directions within one turn.
[[nodiscard]] ZEMMATH_API double AngleDifference180(double a, double b);

/// The direction that bisects the smaller angle between `a` and `b`, in [0, 360), for directions
/// in [0, 360).
[[nodiscard]] ZEMMATH_API double MeanDirection(double a, double b);

/// Whether **half** the folded difference of the two directions is below `toleranceArcSeconds`
/// seconds of arc: (0, 0.001, 2) holds, since half of 3.6" is 1.8".
[[nodiscard]] ZEMMATH_API bool AnglesWithinArcSeconds(double a, double b,
                                                      double toleranceArcSeconds);
/// Whether half of |a - b| is below `tolerance`, without folding: 359 and 1 are far apart.
[[nodiscard]] ZEMMATH_API bool AnglesWithin(double a, double b, double tolerance);

/// a > 180.
[[nodiscard]] ZEMMATH_API bool IsAngleOver180(double degrees);
/// |x| > 0.5.
[[nodiscard]] ZEMMATH_API bool IsMoreThanHalf(double x);

/// `degrees` - 180 when `flip`, then in [0, 360) as by `NormalizeAngle360`.
[[nodiscard]] ZEMMATH_API double FlipAngle180(double degrees, bool flip);
/// `FlipAngle180`(degrees, reference > 180).
[[nodiscard]] ZEMMATH_API double FlipAngle180b(double degrees, double reference);
/// `degrees` + 180 when `flip`, then in [0, 360).
[[nodiscard]] ZEMMATH_API double FlipAngle180c(double degrees, bool flip);
/// `FlipAngle180c`(degrees, not (reference > 180)).
[[nodiscard]] ZEMMATH_API double FlipAngle180d(double degrees, double reference);

/// 360 - a when a > 180, else a.
[[nodiscard]] ZEMMATH_API double FoldTo180(double degrees);
/// a when a > 180, else 360 - a.
[[nodiscard]] ZEMMATH_API double FoldAbove180(double degrees);

/// The same direction counted in the other sense of rotation, 360 - a in [0, 360); a value within
/// 1e-12 of 0 comes back as it is. Its own inverse, so it serves both directions.
[[nodiscard]] ZEMMATH_API double ReverseAngleSense(double degrees);

/// A mathematical angle to an azimuth, 90 - a in [0, 360). Its own inverse, so it also turns an
/// azimuth into a mathematical angle.
[[nodiscard]] ZEMMATH_API double MathAngleToAzimuth(double degrees);

/// In place: `bearing` becomes its back bearing (+180) and `angle` the same angle in the other
/// sense (360 - angle), both in [0, 360). Returns the new angle. Either pointer may be null; a
/// null `angle` returns NaN.
ZEMMATH_API double ReverseBearingAndAngle(double* bearing, double* angle);

} // namespace zem_math
