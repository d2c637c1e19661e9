#pragma once

/// \file
/// Earth-centred difference vectors turned into local north, east and up at a geographic position.
///
/// The position is a `TCoord3` whose first coordinate is the LATITUDE and second the LONGITUDE, in
/// DEGREES (its height and mask are not read). Difference vectors and results are three doubles
/// (X, Y, Z earth-centred in; north, east, up out; metres). Only the three values of a
/// destination are written.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// `difference` as north, east, up at `position` into `destination`. False when any result is
/// NaN (it is written all the same).
[[nodiscard]] ZEMMATH_API bool convertPointGeodetic(const TCoord3& position,
                                                    const double* difference, double* destination);

/// b - a (`computeSubPoints`), as north, east, up at `position`. False, with nothing written,
/// unless both points have all three coordinates; false also for a NaN result.
[[nodiscard]] ZEMMATH_API bool computeSubGeodetic(const TCoord3& a, const TCoord3& b,
                                                  const TCoord3& position, double* destination);

/// a + b + c + d, whatever their masks, as north, east, up at `position`. False for a NaN result.
[[nodiscard]] ZEMMATH_API bool computeAddGeodetic(const TCoord3& a, const TCoord3& b,
                                                  const TCoord3& c, const TCoord3& d,
                                                  const TCoord3& position, double* destination);

} // namespace zem_math
