#pragma once

/// \file
/// Conversions between horizontal chainage and slope chainage over a profile (see
/// profile_lengths.h for the model). Slope chainage starts at the profile's start chainage, where
/// both measures agree. All values are metres.
///
/// Two families sit side by side:
/// - the chord walk (`Convert2DTo3DChainage`, `ConvertChainages`) counts every element, curved or
///   not, as the chord between its end heights;
/// - the measured walks (`Convert3DTo2DChainage`, `Get3DAlongLength`) measure straight elements
///   only and skip curved ones, each with its trace line, and also report the height climbed on
///   vertical steps.
/// Before and beyond the profile both extend its first or last element.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CAlntBase;
class CVertAlntBase;

namespace Math3DStn {

/// Horizontal chainage to slope chainage (`toSlope`) or back, for a chainage of the second
/// alignment, whose start s0 has the same value in both measures: to slope the result is
/// S(chainage) - S(s0) + s0, with S the profile's map; back it is the inverse of that, so the two
/// directions are inverse also when `second` starts elsewhere than the profile. `first` is only
/// tested for null. Returns `chainage` unchanged when a pointer is null; a chainage that the
/// profile cannot map (a gap between elements) is carried through unmapped.
ZEMMATH_API double Convert2DTo3DChainage(double chainage, bool toSlope, const CAlntBase* first,
                                         const CAlntBase* second, const CVertAlntBase* pVert);

/// Scales a length `value` along the second alignment's range by the ratio of its slope length to
/// its horizontal length L2 (or the inverse with `toSlope` clear). Unchanged when a pointer is
/// null, L2 is undefined or not positive, or the two lengths agree within 1e-12.
ZEMMATH_API double ConvertChainages(double value, bool toSlope, const CAlntBase* first,
                                    const CAlntBase* second, const CVertAlntBase* pVert);

/// The horizontal chainage of slope chainage `chainage3D`, counted from `pHorz`'s start (the
/// profile's when `pHorz` is null) as if the profile began there. `excess` is the slope excess and
/// `stepRise` the height of the vertical steps met since the last sloped element (the part of a
/// step climbed at the result included): excess + stepRise is the whole difference between slope
/// and horizontal distance. `outside` tells a position before or beyond the profile, `rising`
/// whether the last step met rises. A distance that no measured element holds (curved elements,
/// for instance) counts horizontally. Failures: null profile returns `chainage3D`, NaN returns 0,
/// both with a trace line.
ZEMMATH_API double Convert3DTo2DChainage(const CAlntBase* pHorz, const CVertAlntBase* pVert,
                                         double chainage3D, double& excess, double& stepRise,
                                         bool& outside, bool& rising);

/// The slope excess at horizontal distance `alongLength` from the first measured element's start
/// (negative before it; beyond the end the last ratio extends). A vertical step exactly at the
/// distance is not counted: the position is at its foot. False (trace line), `excess` untouched,
/// for a distance that is NaN or infinite; false, `excess` untouched, when the excess would pass
/// the largest double (a steep grade at a distance near it); false (trace line) for a profile that
/// cannot be counted or has no measured element.
ZEMMATH_API bool Get3DAlongLength(const CVertAlntBase* pVert, double alongLength, double& excess);

} // namespace Math3DStn
} // namespace zem_math
