#pragma once

/// \file
/// In-place changes of a slope distance (metres) and its ZENITH angle (DEGREES, 0 up, 90 level).
/// The reduction for curvature and refraction itself is `angleDistanceWithCurvature`.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The inverse of `angleDistanceWithCurvature` with both corrections on: a reduced sight becomes
/// the one the instrument observes, on the sphere of radius 6,371,000 m with refraction
/// coefficient `k`.
///
/// Nothing changes when `k` is exactly 0, when the slope distance or its horizontal part is within
/// 1e-6 m of 0, or when the cubic behind the inversion has no positive root (so for k from 1 to 2).
/// For a zenith angle in [0, 180] the new one lies there too. Good to about
/// 1e-8 m at 5 km (the root of the cubic cancels).
ZEMMATH_API void reduceSlopeCubic(double& slopeDistance, double& zenithAngle, double k);

/// The modes of `rescaleSlopeObservation`.
///@{
inline constexpr int kRescaleMultiply = 0;
inline constexpr int kRescaleDivide = 1;
///@}

/// Scales the horizontal part of a sight by `factor` (`kRescaleMultiply`) or by its inverse
/// (`kRescaleDivide`), keeping the vertical part; any other mode scales by 1.
///
/// With `hasDistance` the slope distance becomes that of the scaled sight. Without it the
/// distance is neither read nor written and only the zenith angle changes, as for a sight of
/// length 1. The zenith angle is atan2 of the two parts, in [0, 180] for a distance that is not
/// negative. Nothing changes when `factor` is exactly 1 or within 1e-12 of 0, or for a sight whose
/// cosine is exactly +1 or -1 (zenith angle 0 or 180).
ZEMMATH_API void rescaleSlopeObservation(double& slopeDistance, bool hasDistance,
                                         double& zenithAngle, double factor, int mode);

/// `rescaleSlopeObservation` multiplying by `factor`.
ZEMMATH_API void GetViewAngles(double& slopeDistance, bool hasDistance, double& zenithAngle,
                               double factor);

/// `rescaleSlopeObservation` dividing by `factor`.
ZEMMATH_API void GetViewAngles2(double& slopeDistance, bool hasDistance, double& zenithAngle,
                                double factor);

} // namespace zem_math
