#pragma once

/// \file
/// Transformations of whole point lists.
///
/// `out` is replaced by the images of `points`, in order; the two may be the same list. An image
/// has a valid plan position or height only when its point has one and the new value is valid. On
/// failure `out` is untouched. MIND THE UNITS: the rotation is in RADIANS, the direction of a polar
/// shift in DEGREES, both from North towards East; points are (North, East, height).

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

#include <vector>

namespace zem_math {

/// Result codes of the list transformations.
inline constexpr int kListTransformed = 1;
inline constexpr int kListInvalidAngle = 13;
inline constexpr int kListInvalidPolarShift = 14;
inline constexpr int kListInvalidShiftPoint = 15;
inline constexpr int kListSimilarityFitFailed = 16;

/// Turns the points in plan about `centre`, from North towards East: by `angle2` - `angle1` when
/// `twoAngles` is set, else by `angle1`, in RADIANS. Heights stay. Returns `kListTransformed`, or
/// `kListInvalidAngle` when an angle that it uses is not finite.
[[nodiscard]] ZEMMATH_API int ComputeListRotation(const std::vector<TCoord3>& points,
                                                  TCoord3 centre, std::vector<TCoord3>& out,
                                                  bool twoAngles, double angle1, double angle2);

/// Shifts the points and returns `kListTransformed`.
///
/// With `polar` set, the shift is `distance` along `direction` (DEGREES from North towards East)
/// and `dz` up; `kListInvalidPolarShift` when one of the three is NaN. Otherwise it is `to` -
/// `from` of the stored values, whatever their masks; `kListInvalidShiftPoint` when a plan
/// coordinate is NaN, while a NaN height leaves every image without a height.
[[nodiscard]] ZEMMATH_API int ComputeListShift(const std::vector<TCoord3>& points,
                                               std::vector<TCoord3>& out, bool polar,
                                               double direction, double distance, double dz,
                                               TCoord3 from, TCoord3 to);

} // namespace zem_math
