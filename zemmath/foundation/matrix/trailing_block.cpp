/*
 * Rewrites a packed symmetric matrix in place by working on its leading block. The trailing
 * columns are copied out first, then the order is lowered to m for the products and raised again
 * before the new side and corner blocks are written back.
 */
#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/matrix_kernels.h>
#include <zemmath/foundation/matrix/matrix_products.h>
#include <zemmath/foundation/matrix/symmetric_inverse.h>
#include <zemmath/foundation/matrix/trailing_block.h>
#include <zemutils/guard.h>

namespace zem_math {
namespace {

constexpr int kTransformed = 0;
constexpr int kTransformFailed = -1;

/// The identity of order k plus transpose(P) P, inverted; false when it does not invert.
bool invertedGram(const TMatrix& P, TSymmetricMatrix& W) {
    W.setZero();
    for (int i = 0; i < W.order; ++i) {
        W[TSymmetricMatrix::IndexOf(i, i)] = 1.0;
    }
    SymmetricAtA(W, kProductAdd, P);
    return InvertPackedSymmetric(W) == kInversionDone;
}

} // namespace

int TransformTrailingBlock(TSymmetricMatrix& N, int k) {
    if (k < 1) {
        return kTransformed;
    }
    const int n = N.order;
    ZEM_GUARD_TRUE(k < n, kTransformFailed);
    const int m = n - k;

    TMatrix B(m, k, true);
    TMatrix P(m, k, true);
    TSymmetricMatrix W(k, true);
    TMatrix Q(m, k, true);
    TMatrix T(m, k, true);
    TSymmetricMatrix V(k, true);
    ZEM_GUARD_TRUE(B.data && P.data && W.data && Q.data && T.data && V.data, kTransformFailed);

    SymmetricBlockOp(N.data, 0, m, m, k, kBlockCopyOut, B.data);
    N.SetOrder(m);
    MultiplySB(P, kProductAssign, N, B);
    if (!invertedGram(P, W)) {
        // Only the order of N has changed so far, so restoring it is enough to hand the matrix
        // back as it came.
        N.SetOrder(n);
        return kTransformFailed;
    }
    MultiplyAS(Q, kProductAssign, P, W);
    MultiplySB(T, kProductAssign, N, Q);
    SymmetricAtSA(V, kProductAssign, P, N);

    // T and V hold products with the old A, so they have to be formed before these two updates
    // overwrite it. With A = B = 1 and k = 1: P = 1, W = 0.5, Q = T = 0.5, V = 1, and A becomes 1
    // - 1 + 0.25 = 0.25.
    SymmetricABtBAt(N, kProductSubtract, P, T);
    SymmetricASAt(N, kProductAdd, Q, V);

    // B and V are no longer needed and take the new off-diagonal and trailing blocks.
    MultiplySB(B, kProductAssign, N, P);
    SymmetricAtSA(V, kProductAssign, P, N);

    N.SetOrder(n);
    SymmetricBlockOp(N.data, 0, m, m, k, kBlockAssign, B.data);
    SymmetricDiagonalBlockOp(N.data, m, k, kBlockAssign, V.data);
    return kTransformed;
}

} // namespace zem_math
