#pragma once

/// \file
/// The orientation of a set-up instrument's horizontal circle from sightings to known points.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The orientation (degrees, in [0, 360)): the angle added to an observed direction to give the
/// azimuth. It is the circular mean of azimuth - direction over the sightings used for position
/// with a valid direction, so differences of 359.9 and 0.1 degrees average to 0, not 180.
///
/// Parallel arrays of `n` entries; flag arrays hold bytes, non-zero meaning true. Azimuths (from
/// the station to the known points) and directions in degrees, the direction standard deviation
/// in arc seconds.
///
/// With `wantResiduals` non-zero, `residuals` gets direction + orientation - azimuth (degrees, in
/// (-180, 180]) for each counted sighting, other entries untouched, and `sigma` is the root mean
/// square of the residuals in arc seconds (divided by the count, not by count - 1); without, it
/// is the direction standard deviation over the root of the count.
///
/// Returns 0, or 1 with both results at 0 when n < 1 or no sighting counts.
[[nodiscard]] ZEMMATH_API std::int32_t computeOrientationResiduals(
    std::int32_t n, const double* azimuths, const std::uint8_t* useForPosition,
    const double* directions, double directionSigmaSeconds, const std::uint8_t* directionValid,
    double& orientation, double& sigma, std::uint8_t wantResiduals, double* residuals);

} // namespace zem_math
