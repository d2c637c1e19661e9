#pragma once

#include <zemmath/foundation/points/coord3.h>
#include <zemmath/survey/observations/offset_setup.h>

#include <vector>

namespace zem_math::detail {

// The stages of `ComputeReferenceCoordinates`. Directions are in degrees in [0, 360].

/// `kReferenceSolved` or `kReferenceInvalidSetup`.
int validateOffsetSetup(const COffsetSetup& setup);

/// Appends to `points` the point of each observation in the instrument's frame, without a height
/// bit but with its height value, its offsets removed along `firstDirection` for the first two
/// and `secondDirection` for the others. False as soon as one has no plan position.
bool calcAdjustedLocalPoints(const COffsetSetup& setup, std::vector<TCoord3>& points,
                             double firstDirection, double secondDirection);

/// The signed distances of the four points from the crossing of their lines, instrument at the
/// origin. A code of `ComputeReferenceCoordinates`; `kReferenceReductionFailed` for a count other
/// than four. `parameters` is written only on success.
int calcLineParameters(const std::vector<TCoord3>& points, bool lineOrder, bool instrumentLeft,
                       std::vector<double>& parameters);

/// Copies `parameters` into `result` and appends the four reference points.
void calcReferencePoints(const COffsetSetup& setup, const std::vector<double>& parameters,
                         COffsetSetupResult& result);

/// Whether any of the three offsets is non-zero.
bool hasAnyOffset(const TOffsetObservation& offsets);

/// Moves `point` from the prism to the point wanted, when `hasAnyOffset`; true when it moved.
bool ApplyObservationOffsets(const TOffsetObservation& offsets, TCoord3& point, double direction);

} // namespace zem_math::detail
