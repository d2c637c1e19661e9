#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The least-squares plane similarity (four-parameter Helmert) transformation that maps `n` source
/// points (x, y) onto their targets (X, Y):
///
///     X = result[0] + a x - b y,    Y = result[1] + b x + a y,    result = (shift X, shift Y, a,
///     b),
///
/// with scale sqrt(a^2 + b^2) and rotation atan2(b, a), anticlockwise in the (first, second) plane:
/// the OPPOSITE sign to the rotation of `ComputeSimilarity`. Note the argument order: TARGETS come
/// before sources. The coordinates are taken about the first source point and the mean target, so
/// an exact similarity comes back to about 1e-8 m at grid coordinates.
///
/// Returns 1 with `result` filled, or 0 with it untouched for n < 1 and for a singular normal
/// matrix: a single pair, or all source points coincident.
[[nodiscard]] ZEMMATH_API int calcHelmertLsq(double result[4], const double* targetFirst,
                                             const double* targetSecond, const double* sourceFirst,
                                             const double* sourceSecond, int n);

} // namespace zem_math
