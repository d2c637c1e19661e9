#pragma once

/// \file
/// Where a point stands on a profile of straight elements and vertical steps (see
/// profile_lengths.h for the model), given a horizontal distance or a slope chainage: its height,
/// slope excess (slope minus horizontal distance), position on a run of steps, element, and
/// whether it lies outside the profile. Horizontal distances count from the first measured
/// element's start (negative before it). Where a horizontal distance falls on vertical steps it
/// does not fix the point, and the caller's current height or position on the steps decides.
/// Metres throughout; comparisons allow 1e-12.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CVertAlntBase;

namespace Math3DStn {

/// The profile at horizontal distance `x`: `height` (in: the caller's current height, used only
/// on vertical steps; out: the profile height), `excess`, `onStep` (slope distance climbed on the
/// steps at `x`), `index` (the holding element, the last measured one at and beyond the end) and
/// `outside`. Before or beyond the profile the first or last element extends. False when the
/// profile cannot be counted, has no measured element or no horizontal length.
ZEMMATH_API bool GetLength3D(const CVertAlntBase* pVert, double x, double& excess, double& onStep,
                             double& height, std::uint32_t& index, bool& outside);

/// The height at a slope chainage before the profile start or beyond its slope end, along the
/// first or last element's slope. Writes the profile's start chainage and start height (0 when
/// unset). False inside the profile and for a NaN slope chainage (height the start height), and
/// with height NaN when the slope length or end height cannot be had.
ZEMMATH_API bool GetLevel3DOutside(const CVertAlntBase* pVert, double slopeChainage,
                                   double& startChainage, double& startHeight, double& height,
                                   bool& outside, bool& before, bool& after);

/// Whether horizontal distance `x` falls on a vertical step reached by a slope step of
/// `slopeStep` from `previousX` in the direction `forward`. `onStep` is in/out: the current slope
/// position on the step on entry, where the step ends on return. `stepDistance` is the step's
/// horizontal distance and `excess` the slope excess of the elements passed. False for NaN input
/// and an empty profile.
ZEMMATH_API bool isProfileVerticalAt(const CVertAlntBase* pVert, double x, double previousX,
                                     double slopeStep, bool forward, double& stepDistance,
                                     double& excess, double& onStep);

/// The slope excess at horizontal distance `currAlong2D`, seeded by `initial`; vertical steps at
/// that distance are resolved by `isProfileVerticalAt`, which then gives the position on the step
/// alone. False for NaN (trace line) or a profile that cannot be counted.
ZEMMATH_API bool GetLevelAt2DAlong(double currAlong2D, double& result, const CVertAlntBase* pVert,
                                   double previousX, double initial, double slopeStep,
                                   bool forward);

} // namespace Math3DStn
} // namespace zem_math
