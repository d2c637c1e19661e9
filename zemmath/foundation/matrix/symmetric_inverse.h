#pragma once

/// \file
/// Cholesky factorisation and inversion in place of packed symmetric positive definite matrices
/// (`TSymmetricMatrix`, the leading block of the active order n), as least-squares adjustments
/// need them. Rows are numbered from 1 in the results.
///
/// The factor is S = transpose(U) U with U upper triangular, stored over S, with the **reciprocal**
/// 1 / U(i, i) on the diagonal. Terms with a factor within 1e-15 of 0, relative to its scale
/// (sqrt(S(j, j)) for an element of column j of U, the diagonal element of its row for U^-1),
/// are skipped, which makes banded matrices cheaper; so a matrix times any positive number, or
/// with its rows and columns scaled alike (unknowns in other units), skips the same terms, and
/// the relative error of its inverse does not depend on that scaling. A row fails unless its
/// pivot is above 0, so NaN fails too.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>
#include <zemmath/foundation/progress_callback.h>

namespace zem_math {

/// Results of `InvertPackedSymmetric` besides the failing row (k > 0).
///@{
inline constexpr int kInversionDone = 0;
/// The work space could not be allocated; the matrix is unchanged.
inline constexpr int kInversionNoMemory = -1;
/// The callback asked to stop; the matrix is left partly transformed.
inline constexpr int kInversionCancelled = -2;
///@}

/// Factorises S in place. 1 when every row has a pivot above 0 and every stored reciprocal pivot
/// 1 / U(i, i) is at most `tolerance`; else 0. When row i fails, the rows before it are factorised
/// and row i and those after it are untouched. Also 0 when the work space cannot be allocated.
/// An element of column j of U within 1e-15 sqrt(S(j, j)) of 0 contributes no term to the rows
/// below, so a scaled matrix skips the same terms (see the file's note).
[[nodiscard]] ZEMMATH_API int CholeskyFactor(TSymmetricMatrix& S, double tolerance);

/// Inverts S in place through U: S^-1 = U^-1 transpose(U^-1), in about n^3 / 2 multiplications.
/// `kInversionDone` (0), or the 1-based row whose pivot is not above 0 (the matrix partly
/// factorised), `kInversionCancelled` (-2) or `kInversionNoMemory` (-1). The factorisation skips
/// terms as `CholeskyFactor` does; the inversion skips a term of U^-1 within 1e-15 of 0 relative
/// to the diagonal element of its row, so it too skips the same terms for a scaled matrix.
///
/// With a `callback`, its progress base is read once at the start, and the inversion fills the
/// share of the scale given by the low 8 bits of `progressSpan`, a third for each of its three
/// phases. At every row whose number is a multiple of 16 (rows 16, 32, ... of each phase) it asks
/// `isCancelled` and, unless told to stop, calls `setProgress` with a value of at most 99. A matrix
/// of order 15 or less is never reported. The callback is used on the caller's thread only.
[[nodiscard]] ZEMMATH_API int InvertPackedSymmetric(TSymmetricMatrix& S,
                                                    IProgressCallback* callback = nullptr);

} // namespace zem_math
