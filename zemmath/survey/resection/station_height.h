#pragma once

/// \file
/// The height of a set-up station from its trigonometric height observations.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The station height as the weighted mean of the heights that single sightings imply.
///
/// Parallel arrays of `n` entries; flag arrays hold bytes, non-zero meaning true. Heights and
/// slope distances in metres, zenith angles in degrees (0 straight up), the zenith-angle standard
/// deviation in arc seconds, the distance standard deviation as a constant part (metres) and a
/// proportional part (ppm). A sighting is usable when its zenith angle is valid, its distance is
/// measured and enabled, and it is used for height. It implies the station height
/// H = known height + target height - d cos z - instrument height, weighted by the inverse
/// variance of d cos z, (d² p² 1e-12 + c²) cos² z + (d sin z)² σz².
///
/// `height` is the weighted mean. `sigma` is its standard deviation: the a-priori
/// sqrt(1 / sum of weights), times the root of the variance factor Ω / (count - 1) when two or more
/// sightings disagree (Ω the weighted sum of squared residuals).
///
/// When `wantResiduals` is non-zero the three arrays get, for each usable sighting, the station
/// height minus the known height, the residual height - H, and that residual as an angle
/// (degrees) at the horizontal distance; other entries stay untouched.
///
/// Returns 0, or 1 with `height` and `sigma` at 0 when no sighting is usable.
[[nodiscard]] ZEMMATH_API std::int32_t
HeightOfStation(std::int32_t n, const double* knownHeights, const double* slopeDistances,
                const double* zenithAngles, const double* targetHeights, double instrumentHeight,
                double zenithSigmaSeconds, double distanceSigmaConstant, double distanceSigmaPpm,
                const std::uint8_t* zenithValid, const std::uint8_t* distanceMeasured,
                const std::uint8_t* distanceEnabled, const std::uint8_t* useForHeight,
                double& height, double& sigma, std::uint8_t wantResiduals, double* heightAboveKnown,
                double* residuals, double* residualAngles);

} // namespace zem_math
