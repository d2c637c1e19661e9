#pragma once

/// \file
/// Differences and sums of masked points (North, East, height, in metres).
///
/// Mind the order: `computeSubPoints` gives b - a, whereas `computeAddDifferences` adds
/// first - second of each pair.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

#include <vector>

namespace zem_math {

/// Two points one after the other, 64 bytes.
struct TCoord3Pair {
    TCoord3 first;
    TCoord3 second;
};

/// b - a per coordinate into `destination` (three doubles: North, East, height). False, with
/// nothing written, unless both points have all three coordinates by their masks.
[[nodiscard]] ZEMMATH_API bool computeSubPoints(const TCoord3& a, const TCoord3& b,
                                                double* destination);

/// a + b + c + d per coordinate into the three values of `destination`, whatever the masks of the
/// four say. The mask of `destination` is neither read for the sum nor written: the result is
/// whether it has all three coordinates.
[[nodiscard]] ZEMMATH_API bool computeAddPoints(const TCoord3& a, const TCoord3& b,
                                                const TCoord3& c, const TCoord3& d,
                                                TCoord3& destination);

/// `accumulated` + (`first` - `second`) by the masked point operators: a coordinate missing on one
/// side of an operation is taken from the other (negated for a difference), and one missing on
/// both is missing in the result, with the value 0.
[[nodiscard]] ZEMMATH_API TCoord3 addPointDifference(const TCoord3& accumulated,
                                                     const TCoord3& first, const TCoord3& second);

/// `point` + the sum of first - second over `pairs`, in order, by `addPointDifference`. The result
/// replaces `point`; the return value is whether it has all three coordinates. An empty list
/// leaves the point as it is.
[[nodiscard]] ZEMMATH_API bool computeAddDifferences(const std::vector<TCoord3Pair>& pairs,
                                                     TCoord3& point);

} // namespace zem_math
