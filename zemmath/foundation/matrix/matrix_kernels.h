#pragma once

/// \file
/// The array kernels under every matrix type of the library, exported for the host as well.
///
/// Storage: a dense matrix of `n` rows keeps element (i, j) at i + n * j (column after column, the
/// row count is the leading dimension). A packed symmetric matrix keeps its upper triangle column
/// after column: (i, j) with i <= j at i + j * (j + 1) / 2, and (j, i) is the same element. Rows
/// and columns count from 0 unless a kernel says otherwise.
///
/// The kernels allocate nothing and check nothing but their counts: a count below 1 makes them
/// return without effect. Every array is caller storage of the size the counts imply.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Operation characters of the block kernels. Any other character does nothing.
///@{
/// The caller's block is copied into the matrix.
inline constexpr char kBlockAssign = '=';
/// The matrix block is copied out into the caller's block.
inline constexpr char kBlockCopyOut = '>';
/// The caller's block is added to the matrix.
inline constexpr char kBlockAdd = '+';
/// The caller's block is subtracted from the matrix.
inline constexpr char kBlockSubtract = '-';
/// The matrix block is set to 0.
inline constexpr char kBlockZero = '0';
///@}

/// Operation characters of the accumulating products: the congruence kernel here and the
/// products of `matrix_products.h`.
///@{
/// The destination is cleared and receives the product.
inline constexpr char kProductAssign = '=';
/// The product is added to the destination.
inline constexpr char kProductAdd = '+';
/// The product is subtracted from the destination.
inline constexpr char kProductSubtract = '-';
/// The destination is cleared and receives the negated product.
inline constexpr char kProductAssignNegated = '|';
///@}

/// Storage modes of `MatrixKernelMultiply`.
///@{
inline constexpr int kStorageGeneral = 0;   ///< Dense, column after column.
inline constexpr int kStorageSymmetric = 1; ///< Packed upper triangle.
inline constexpr int kStorageDiagonal = 2;  ///< The n diagonal elements as a vector.
///@}

/// R (n x l) = A (n x m) * B (m x l); R is overwritten. Each element sums its terms in increasing
/// order of the inner index.
ZEMMATH_API void MatrixProduct(const double* A, const double* B, double* R, int n, int m, int l);

/// R (m x l) = transpose(A) * B for A of n x m and B of n x l; R is overwritten.
ZEMMATH_API void MatrixTransposeProduct(const double* A, const double* B, double* R, int n, int m,
                                        int l);

/// R (packed, order n) op A * S * transpose(A), for A dense n x m and S packed of order m. Only the
/// upper triangle of R is written. `op` is one of the product characters; any other character
/// acts as '='. The clearing of R for '=' and '|' happens even when m is below 1.
ZEMMATH_API void CongruenceProduct(const double* A, const double* S, double* R, int n, int m,
                                   char op);

/// Combines each element (i0 + p, j0 + q) of the packed matrix S (p < r, q < c) with element
/// (p, q) of the dense r x c array `block`, in column order of the block. A block that straddles
/// the diagonal reaches a mirrored element twice: '+' adds both caller values, '=' keeps the later.
ZEMMATH_API void SymmetricBlockOp(double* S, int i0, int j0, int r, int c, char op, double* block);

/// Combines the diagonal block of order n that starts at (k, k) of the packed matrix S with the
/// packed array `block` of order n, walking the block's upper triangle in packed order.
ZEMMATH_API void SymmetricDiagonalBlockOp(double* S, int k, int n, char op, double* block);

/// Combines each element (i0 + p, j0 + q) of the dense matrix M of leading dimension `ld` with
/// element (p, q) of the dense r x c array `block`.
ZEMMATH_API void DenseBlockOp(int ld, double* M, int i0, int j0, int r, int c, char op,
                              double* block);

/// The **1-based** position of the 1-based element (i, j) in a matrix of n rows stored in `mode`:
/// general i + n (j - 1); symmetric i + (j - 1) j / 2 for i < j, else j + (i - 1) i / 2; diagonal
/// (and any other mode) i when i = j, else 0, which means the element is not stored. `m` is unused;
/// it keeps the exported signature.
[[nodiscard]] ZEMMATH_API int StorageIndex(int i, int j, int n, int m, int mode);

/// R (n x l, general) = A (n x m, stored in `modeA`) * B (m x l, stored in `modeB`). With both
/// modes diagonal only R[i] = A[i] * B[i] for i < n is written. Terms with an element that a mode
/// does not store are skipped.
ZEMMATH_API void MatrixKernelMultiply(const double* A, const double* B, double* R, int n, int m,
                                      int modeA, int modeB, int l);

} // namespace zem_math
