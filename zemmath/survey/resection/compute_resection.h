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
/// (reported in `result` with `scaleDetermined`, or the flag cleared when it cannot be
/// determined). The factor applied to the horizontal parts of the distances is the given one for
/// `kScaleGiven` (1) and `kScaleGivenReport`, the determined one for `kScaleDetermined` (1.0 when
/// none could be), and 1.0 otherwise.
///
/// Modes: `kStationPositionAndHeight` (0) adjusts position and height together;
/// `kStationPlanOnly` (2) the plan position only (height 0 with all mask bits set,
/// `heightDetermined` left as it was); `kStationPlanThenHeight` (1) and any other value the plan
/// position, then the height in a second adjustment, whose failure leaves the status 0 with
/// `heightDetermined` false. The orientation is in radians, its standard deviation the root of
/// the orientation's cofactor (radians, prior weights included). With directions only, the
/// scale counts as determined: 1.0 with a standard deviation near 1e20.
///
/// Returns `kResectionConverged` (0) with every field written and one residual record per
/// target, in order (also for targets that took no part); otherwise `kResectionTooFew` (1),
/// `kResectionCandidatesDisagree` (2), `kResectionNoConvergence` (3) or `kResectionInvalidMode`
/// (4) with the residuals empty, `orientation` in degrees as the kernel left it, the scale fields
/// as the determination left them, and the other fields kept.
[[nodiscard]] ZEMMATH_API std::int32_t ComputeResection(const TResectionInput& input,
                                                        TResectionResult& result);

} // namespace zem_math
