#pragma once

#include <zemmath/cogo/plane/circle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/segments/lines/line.h>

namespace zem_math {

/// Result codes of `getLineTangentToCircles`. SUCCESS IS 0 here.
inline constexpr int kTangentFound = 0;
inline constexpr int kNoInnerTangent = 3; ///< The circles overlap.
inline constexpr int kNoOuterTangent = 4; ///< One circle lies inside the other.

/// A common tangent of two circles, as the line from its point on `circle1` to its point on
/// `circle2`.
///
/// Looking from the first centre to the second, `kind` 0 is the outer tangent that touches both
/// circles on the left of the line of centres and 3 the one on the right; 1 and 2 are the inner
/// tangents, which cross between the circles and touch `circle1` on the left (1) or the right (2).
/// Returns `kTangentFound`, or with `out` untouched `kNoInnerTangent` or `kNoOuterTangent` when
/// that tangent does not exist: touching circles have none of the kind that would pass through the
/// point of contact, and two equal concentric circles, or a `kind` other than 0 to 3, give
/// `kNoOuterTangent`.
[[nodiscard]] ZEMMATH_API int getLineTangentToCircles(TLine& out, const TCircle& circle1,
                                                      const TCircle& circle2, int kind);

} // namespace zem_math
