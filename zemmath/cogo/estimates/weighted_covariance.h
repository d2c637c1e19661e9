#pragma once

/// \file
/// Two independent estimates of one point with full covariances, merged in information form. The
/// result replaces the SECOND estimate.
///
/// A symmetric 3 x 3 matrix is six doubles in the order m00, m01, m11, m02, m12, m22, which is NOT
/// the order of `TCartesianCovariance3`. A function that returns false has written nothing.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Merges two positions and their covariances: C = (C1^-1 + C2^-1)^-1 and
/// x = x2 + C C1^-1 (x1 - x2). At grid coordinates the position is good to 1e-9 m while the
/// standard deviations along the axes differ up to 100-fold. False when `invertSymmetric3` refuses
/// a matrix.
[[nodiscard]] ZEMMATH_API bool weightedCombine3(const double covariance1[6],
                                                const double position1[3], double covariance2[6],
                                                double position2[3]);

/// The covariance of `weightedCombine3` alone.
[[nodiscard]] ZEMMATH_API bool weightedCombineInverse3(const double covariance1[6],
                                                       double covariance2[6]);

/// Inverts `matrix` in place. False when its determinant is NaN or at most 1e-20 in magnitude, as
/// for any covariance whose three standard deviations are all below 0.46 mm.
[[nodiscard]] ZEMMATH_API bool invertSymmetric3(double matrix[6]);

/// Replaces `vector` by `matrix` times `vector`.
ZEMMATH_API void multiplySymmetric3(const double matrix[6], double vector[3]);

} // namespace zem_math
