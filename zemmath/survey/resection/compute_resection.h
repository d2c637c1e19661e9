#pragma once

/// \file
/// The free station of a total station from its sightings to known points.

#include <zemmath/foundation/export.h>
#include <zemmath/survey/resection/resection_records.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <cstdint>

namespace zem_math {

/// Computes the station, its standard deviations, the orientation of the horizontal circle and
/// the residuals of every sighting from `input`, by `TotalStationResection`. The mode and scale
/// mode constants are those of `resection_records.h`, the status codes those of
/// `total_station_resection.h`.
///
/// Scale: `kScaleGivenReport` (2) and `kScaleDetermined` (3) first determine a scale factor
/// (reported in `result` with `scaleDetermined`). Whenever none is determined, for these modes or
/// any other, `scaleDetermined` is cleared and the factor and its standard deviation are NaN. The
/// factor applied to the horizontal parts of the distances is the given one for `kScaleGiven` (1)
/// and `kScaleGivenReport`, the determined one for `kScaleDetermined` (1.0 when none could be),
/// and 1.0 otherwise.
///
/// Modes: `kStationPositionAndHeight` (0) adjusts position and height together;
/// `kStationPlanOnly` (2) the plan position only; `kStationPlanThenHeight` (1) and any other value
/// the plan position, then the height in a second adjustment, whose failure leaves the status 0.
/// A result without a determined height (mode 2, or a failed height pass) has `heightDetermined`
/// false, station height 0 with its mask bit cleared, and the height's standard deviation NaN
/// with its bit cleared. The orientation is in radians, its standard deviation the root of the
/// orientation's cofactor (radians, prior weights included). With directions only, the scale
/// counts as determined: 1.0 with a standard deviation near 1e20. What the standard deviations
/// of the station are, and how to recognise a set-up without redundancy, `TResectionResult` says.
///
/// What takes part: directions in the plan position and orientation; zenith angles in the
/// height; slope distances only with a valid zenith angle, in every mode. Distances without one
/// take no part and move nothing, not even a blunder of a metre; their residuals show it where
/// the height is determined, and are NaN in plan (`TResectionResidual` says which).
///
/// Returns `kResectionConverged` (0) with every field written and one residual record per
/// target, in order (also for targets that took no part, with NaN where nothing was formed);
/// otherwise `kResectionTooFew` (1), `kResectionCandidatesDisagree` (2),
/// `kResectionNoConvergence` (3) or `kResectionInvalidMode` (4) with the residuals empty, the
/// scale fields as the determination left them, `orientation` the orientation the adjustment
/// last reached in DEGREES (0 when it stopped before orienting), and the station, its standard
/// deviations, `heightDetermined` and the orientation's standard deviation untouched. A host
/// reads the orientation only after success.
///
/// A free station sighting four control points 100 m away to the North, East, South and West, its
/// horizontal circle reading 0 towards North; instrument and prism both 1.5 m high:
/// \code
/// #include <cmath>
/// const double quarter = std::acos(-1.0) / 2.0; // radians
/// TResectionInput input;
/// input.mode = kStationPositionAndHeight;
/// input.instrumentHeight = 1.5;      // metres
/// input.distanceSigmaConstant = 0.002; // metres, with 2 ppm; directions and zeniths to 1"
/// input.distanceSigmaPpm = 2.0;
/// input.directionSigma = 1.0; // arc seconds
/// input.zenithSigma = 1.0;
/// input.scaleMode = kScaleGiven;
/// input.scaleFactor = 1.0;
/// const double controls[4][2] = {
///     {5400200.0, 500100.0}, {5400100.0, 500200.0}, {5400000.0, 500100.0}, {5400100.0, 500000.0}};
/// for (std::int32_t i = 0; i < 4; ++i) {
///     input.knownPoints.emplace_back(controls[i][0], controls[i][1], 50.0); // north, east, height
///     // direction and zenith (radians), slope distance and prism height (metres)
///     input.targets.emplace_back(i * quarter, true, quarter, true, 100.0, true, 1.5, true, true,
///                                i);
/// }
/// TResectionResult result;
/// if (ComputeResection(input, result) == kResectionConverged) {
///     std::printf("N %.4f E %.4f H %.4f\n", result.station.x, result.station.y, result.station.z);
/// } else {
///     std::printf("no station\n");
/// }
/// \endcode
/// prints
/// \verbatim
/// N 5400100.0000 E 500100.0000 H 50.0000
/// \endverbatim
[[nodiscard]] ZEMMATH_API std::int32_t ComputeResection(const TResectionInput& input,
                                                        TResectionResult& result);

} // namespace zem_math
