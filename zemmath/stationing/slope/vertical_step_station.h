#pragma once

/// \file
/// Stations of points on vertical steps (see profile_lengths.h for the model). Every point of a
/// step has the same horizontal chainage, so a point on a shaft, pile or wall, or on the steps at
/// either end of an alignment, is placed by its height: its chainage is that of the steps, its
/// slope distance the height climbed along them, and its offset the plan distance from the
/// alignment. Heights and distances are metres.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CHorzAlntBase;
class CVertAlntBase;

namespace Math3DStn {

/// The element and position on the leading run of vertical steps at slope distance `d` from the
/// profile start: `onStep` is the slope distance along the steps (negative before the start),
/// `index` the holding step (the first or last measured element outside the run), `rising` the
/// direction of the last step walked, `excess` 0. It answers for purely vertical profiles, and
/// for `d` up to the top of a run of steps that starts the profile; on other profiles, and
/// beyond such a run, it answers false. False also for a NaN `d` and when the count fails or no
/// element is measured (trace line).
ZEMMATH_API bool GetVertElementAt3D(const CVertAlntBase* pVert, double d, double& excess,
                                    double& onStep, std::uint32_t& index, bool& rising);

/// The station of a point (North, East, elevation) on a purely vertical profile (start and end
/// chainage equal within 1e-12): `chainage` is the profile's start chainage, `onStep` the slope
/// distance along the steps from the start height, `outside` whether the elevation lies beyond
/// the steps' heights, `offset` the plan distance from the horizontal alignment's point there.
/// `flag` is cleared. False for a NaN input (trace line), a profile that is not vertical, or
/// when the horizontal alignment is null or cannot give its point.
ZEMMATH_API bool GetVerticalStationAtPoint(const CVertAlntBase* pVert, const CHorzAlntBase* pHorz,
                                           double currNorth, double currEast, double currElev,
                                           double& chainage, double& offset, double& excess,
                                           double& onStep, bool& rising, bool& outside,
                                           std::uint32_t& elementIndex, bool& flag);

/// The station of a point on the run of vertical steps at the start or the end of an alignment
/// (the nearer end in plan when both have steps). In: unless `beyond` is set, `chainage` must be
/// the profile's start or end chainage; `index` must lie strictly between the first and the last
/// measured element. Out: `atStart`, `chainage` (the end's horizontal chainage), `excess` and
/// `onSteps` (the slope distance climbed on the steps; at the end, the whole profile's excess
/// less what lies above the point), `elevationOut` (the elevation, or the run's far end height
/// when the point lies past it), `beyond` (before the run's near end), `index` (the holding
/// step), `offset` (plan distance to the end point), `flag` cleared. False for a null
/// horizontal alignment (trace line), NaN input, and when neither end has a step.
ZEMMATH_API bool GetStationAtPoint(const CVertAlntBase* pVert, const CHorzAlntBase* pHorz,
                                   double north, double east, double elevation, double& excess,
                                   double& onSteps, bool& atStart, double& chainage, double& offset,
                                   double& elevationOut, bool& beyond, std::uint32_t& index,
                                   bool& flag);

} // namespace Math3DStn
} // namespace zem_math
