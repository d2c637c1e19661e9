#pragma once

/// \file
/// Points that cannot be sighted, found where a sight or a measured line crosses another line.
///
/// Points are THREE DOUBLES by address: North, East, height, in metres. Directions and azimuths
/// are in DEGREES from North towards East. The orientation, added to a horizontal direction to
/// give the azimuth of the sight, is the first of two angles minus the second.
///
/// The Obs forms take the station, the two orientation angles, the instrument height `hi` and the
/// target height `ht`, and then observations (see `TPolarObservation`). Each observation becomes
/// its target point by the plain polar computation (no curvature or refraction, scale 1) with the
/// height term hi - ht. Heights of their results lie on the line through two of those targets,
/// at the heights that the sights give them.
///
/// Every crossing is computed relative to the station (to `p0` in `IntersectTwoLines3D`), so that
/// it is as good at grid coordinates as at the origin. Lines that are one line, or cross at so
/// small an angle that the rounding of the computation alone could move the crossing by more than 1
/// mm (or a millionth of its distance, where that is more), do not cross: below about 1e-9 radians
/// for a figure of 300 m. Two targets closer together than their rounding give no line.
///
/// Functions that return an int give 1 on success and 0 on failure, and then write nothing.

#include <zemmath/foundation/export.h>
#include <zemmath/survey/observations/polar_observation.h>

namespace zem_math {

/// The crossing of the sight from `station` with the horizontal direction `direction` and the
/// line through `p` and `q`, into `result`.
///
/// 0 when `p` and `q` coincide, when the station lies on the line (within 1e-12 m or the
/// rounding of the line), when the sight runs parallel to it (sine of the crossing angle within
/// 1e-12), crosses it at too small an angle, or when the line lies behind the station. The height
/// is that of the straight line from `p` to `q` at the crossing, extrapolated beyond them.
[[nodiscard]] ZEMMATH_API int IntersectDirectionWithLine(const double* station, double angle1,
                                                         double angle2, const double* p,
                                                         const double* q, double direction,
                                                         double* result);

/// `IntersectDirectionWithLine` for the line through the targets of `observation1` and
/// `observation2`. `unused` is not read: it keeps the exported signature. The height comes from the
/// two sights. 0 also when the targets coincide in plan.
[[nodiscard]] ZEMMATH_API int IntersectDirectionWithLineObs(const double* station, double angle1,
                                                            double angle2, double hi, double ht,
                                                            TPolarObservation observation1,
                                                            TPolarObservation observation2,
                                                            double direction, double unused,
                                                            double* result);

/// The crossing of the line through `p0` and `p1` with the line through `p2` and `p3`, into
/// `result`, with the height of the line from `p0` to `p1` there.
///
/// Nothing tells of failure: for lines that do not cross as above, and for `p0` on `p1` or `p2`
/// on `p3`, the plan coordinates are 1e30, and the height is then meaningless.
ZEMMATH_API void IntersectTwoLines3D(const double* p0, const double* p1, const double* p2,
                                     const double* p3, double* result);

/// The crossing of the line through the targets 1 and 2 with the line through the targets 3 and
/// 4. The height is the mean of the heights of both lines there. 0 for lines that do not cross,
/// such as two sights along one line.
[[nodiscard]] ZEMMATH_API int
IntersectTwoLines3DObs(const double* station, double angle1, double angle2, double hi, double ht,
                       TPolarObservation observation1, TPolarObservation observation2,
                       TPolarObservation observation3, TPolarObservation observation4,
                       double* result);

/// The foot of the perpendicular from target 3 on the line through targets 1 and 2, at that
/// line's height there. 0 when the station lies on that line, or when the sight of observation 3
/// runs parallel to it or leaves it behind the station, as for `IntersectDirectionWithLineObs`.
[[nodiscard]] ZEMMATH_API int ProjectObservedPointOnLine(const double* station, double angle1,
                                                         double angle2, double hi, double ht,
                                                         TPolarObservation observation1,
                                                         TPolarObservation observation2,
                                                         TPolarObservation observation3,
                                                         double* result);

} // namespace zem_math
