#pragma once

/// \file
/// The free-station adjustment on parallel observation arrays.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// Status codes of `TotalStationResection` and `ComputeResection`.
///@{
inline constexpr std::int32_t kResectionConverged = 0;
/// Fewer than two observations or usable ones, no candidate position, nothing to orient by, or
/// nothing to take a starting height from.
inline constexpr std::int32_t kResectionTooFew = 1;
/// The candidate positions do not agree within 200 m.
inline constexpr std::int32_t kResectionCandidatesDisagree = 2;
/// No convergence within 20 steps.
inline constexpr std::int32_t kResectionNoConvergence = 3;
/// A mode other than 0, 1 or 2 with a starting height.
inline constexpr std::int32_t kResectionInvalidMode = 4;
///@}

/// Modes of `TotalStationResection`.
///@{
inline constexpr std::int32_t kResectionPositionAndHeight = 0;
inline constexpr std::int32_t kResectionPlanOnly = 1;
inline constexpr std::int32_t kResectionHeightOnly = 2;
///@}

/// The number of doubles of the statistics: the packed lower triangle of the 5 x 5 cofactor
/// matrix of orientation correction (rad), first coordinate, second coordinate, height and scale
/// correction (dimensionless), row by row: (0,0), (1,0), (1,1), (2,0), ...
inline constexpr std::int32_t kResectionStatistics = 15;

/// The position, height, circle orientation and (on request) distance scale of a free station,
/// by at most 20 Gauss-Newton steps of a weighted least-squares adjustment, and afterwards the
/// residual of every observation.
///
/// Arrays hold `n` entries, one per observation; flag arrays hold bytes, non-zero meaning true.
/// Coordinates in metres, first = North, second = East; directions and zenith angles in
/// **degrees** (zenith 0 straight up; first-face readings only, in [0, 180]); directions run from
/// North towards East. A distance takes part when it is both measured and enabled, a slope
/// distance needs a valid zenith angle. Angle standard deviations in arc seconds, the distance
/// standard deviation as a proportional part (ppm) and a constant part (metres).
///
/// Modes: `kResectionPositionAndHeight` (0) adjusts position, height and orientation together;
/// `kResectionPlanOnly` (1) position and orientation; `kResectionHeightOnly` (2) the height from
/// the plan position given in `station`. Starting values come from `approximateStationPosition`,
/// `HeightOfStation` and `computeOrientationResiduals`. The adjustment applies neither curvature
/// nor refraction; `refraction` serves only the residuals. The scale factor of the distances is
/// m = 1 + scaleCorrection * 1e-6: with `estimateScale` it is a parameter, starting at 0 ppm, and
/// its result is written back; without, `scaleCorrection` is read for the residuals and never
/// written (the observations are taken as already scaled).
///
/// The starting values also set prior standard deviations of the parameters, which only damp the
/// first steps (that of the orientation is derived in arc seconds and read as degrees); they do
/// not pull the result.
///
/// `station` (three doubles: first, second, height) is in and out; `orientation` (degrees, the
/// angle added to a direction to give the azimuth) is out. After every step `statistics` holds
/// the cofactor matrix (prior weights included). On convergence with `computeResiduals`, entries
/// 2, 5 and 9 are replaced by the mean squares of the coordinate differences (North, East,
/// height), or 1e12 for a coordinate the mode does not determine: they are RMS differences, not
/// propagated variances, and about 4e-24 without redundancy. Entry 0 stays the cofactor of the
/// orientation in rad².
///
/// Residual arrays (written only on convergence with `computeResiduals`, computed minus
/// measured): directions and zenith angles in degrees, distances and the coordinate differences
/// known minus observed point in metres. Entries of quantities that took no part are 0 or
/// meaningless. `heightDetermined` is written on convergence.
///
/// Returns a status `kResection...`. On failure station, orientation and scale hold whatever the
/// steps reached.
[[nodiscard]] ZEMMATH_API std::int32_t TotalStationResection(
    std::uint8_t estimateScale, std::int32_t n, const double* knownFirst, const double* knownSecond,
    const double* knownHeights, const std::uint8_t* useForPosition,
    const std::uint8_t* useForHeight, double instrumentHeight, const double* targetHeights,
    const double* directions, const double* zenithAngles, const double* slopeDistances,
    const std::uint8_t* directionValid, const std::uint8_t* zenithValid,
    const std::uint8_t* distanceMeasured, const std::uint8_t* distanceEnabled,
    double directionSigmaSeconds, double zenithSigmaSeconds, double distanceSigmaPpm,
    double distanceSigmaConstant, double* station, double& scaleCorrection, double refraction,
    double& orientation, double* statistics, std::uint8_t computeResiduals,
    double* directionResiduals, double* zenithResiduals, double* distanceResiduals,
    double* firstDifferences, double* secondDifferences, double* heightDifferences,
    std::uint8_t& heightDetermined, std::int32_t mode, double tolerance);

} // namespace zem_math
