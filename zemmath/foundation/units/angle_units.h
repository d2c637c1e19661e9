#pragma once

/// \file
/// Angles between degrees and radians, gon (400 to the turn), mils (6400 to the turn) and seconds.
/// Where `noWrap` is false, the degrees are wrapped by `fmod` by 360, which keeps the sign: a
/// wrapped value lies in (-360, 360). NaN and infinity come out as NaN when wrapped.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Radians to degrees, wrapped afterwards unless `noWrap`.
[[nodiscard]] ZEMMATH_API double RadiansToDegrees360(double radians, bool noWrap);
/// Degrees, wrapped first unless `noWrap`, to radians.
[[nodiscard]] ZEMMATH_API double DegreesToRadians360(double degrees, bool noWrap);

/// Gon to degrees, wrapped afterwards unless `noWrap`.
[[nodiscard]] ZEMMATH_API double GonToDegrees(double gon, bool noWrap);
/// Degrees, wrapped first unless `noWrap`, to gon: `DegreesToGon`(450, false) is 100.
[[nodiscard]] ZEMMATH_API double DegreesToGon(double degrees, bool noWrap);

/// Mils to degrees, wrapped afterwards unless `noWrap`.
[[nodiscard]] ZEMMATH_API double MilToDegrees(double mils, bool noWrap);
/// Degrees, wrapped first unless `noWrap`, to mils.
[[nodiscard]] ZEMMATH_API double DegreesToMil(double degrees, bool noWrap);

/// Centesimal seconds (ten-thousandths of a gon) to arc seconds, never wrapped.
[[nodiscard]] ZEMMATH_API double CentesimalSecondsToArcSeconds(double centesimalSeconds);
/// Arc seconds to centesimal seconds; the angle is wrapped in degrees unless `noWrap`.
[[nodiscard]] ZEMMATH_API double ArcSecondsToCentesimalSeconds(double arcSeconds, bool noWrap);

} // namespace zem_math
