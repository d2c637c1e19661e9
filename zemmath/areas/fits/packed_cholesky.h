#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Inverts, in place, a symmetric positive definite matrix of order `n` held as its packed lower
/// triangle, by the Cholesky factorisation A = L L' and the product L^-T L^-1.
///
/// Positions count FROM 1: element (i, j), 1 <= j <= i <= n, lies at `packed[i (i - 1) / 2 + j]`,
/// and `packed[0]` is neither read nor written. The array needs n (n + 1) / 2 + 1 doubles.
///
/// Returns 1 with the inverse in place of the matrix (and 1 with nothing done for n < 1). Returns 0
/// when a pivot is negative, or is at most 0 and at most |tolerance| times its diagonal element,
/// or when its square root or a diagonal element of L is below 1e-12; the matrix is then partly
/// overwritten. A small POSITIVE pivot passes whatever `tolerance` is: only the absolute bound of
/// 1e-12 on its root rejects it.
[[nodiscard]] ZEMMATH_API int invertCholesky(double* packed, int n, double tolerance);

} // namespace zem_math
