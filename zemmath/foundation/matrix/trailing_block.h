#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>

namespace zem_math {

/// Transforms the packed matrix N of order n through its trailing k columns, in place. With
/// m = n - k, A the leading m x m block and B the m x k block beside it, P = A B and
/// W = (I + transpose(P) P)^-1: A becomes A' = (I - P W transpose(P)) A (I - P W transpose(P)),
/// B becomes A' P and the trailing k x k block transpose(P) A' P.
///
/// 0 when done, and for k < 1, which changes nothing. -1, with N unchanged, when W cannot be
/// inverted, when k is not below n, or when the work space cannot be allocated.
[[nodiscard]] ZEMMATH_API int TransformTrailingBlock(TSymmetricMatrix& N, int k);

} // namespace zem_math
