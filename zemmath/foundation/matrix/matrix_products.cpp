/*
 * Each product is written as a sum over an inner index, given as a lambda that returns one term.
 * The public functions check shapes, then hand that lambda to a filler, which computes each
 * element's sum and lets an accumulation object merge it into the destination. Three-factor dense
 * products and the transpose(A) S A form first build a dense intermediate, while A S transpose(A)
 * goes to a kernel instead. Elements are written while later ones are still being computed, so a
 * destination overlapping a factor would feed results back into the sums.
 */
#include <zemmath/foundation/matrix/matrix_kernels.h>
#include <zemmath/foundation/matrix/matrix_products.h>
#include <zemutils/guard.h>

namespace zem_math {
namespace {

/// How a character combines a computed sum with the destination.
class Accumulation {
public:
    // Two independent choices are decoded once per product: whether the old value survives, and
    // the sign of the sum. A character that matches none of the constants gives clears = false and
    // sign = 1, so it adds.
    explicit Accumulation(char op)
        : clears(op == kProductAssign || op == kProductAssignNegated),
          sign(op == kProductSubtract || op == kProductAssignNegated ? -1.0 : 1.0) {}

    void apply(double& destination, double sum) const {
        if (clears) {
            // The old value is not read here, so the destination may hold anything, even NaN,
            // before a clearing operation.
            destination = sign * sum;
        } else {
            destination += sign * sum;
        }
    }

private:
    bool clears;
    double sign;
};

double at(const TMatrix& M, int i, int j) {
    // Column-major: with 3 rows, element (1, 2) is at 1 + 3 * 2 = 7.
    return M.data[i + M.rows * j];
}

double at(const TSymmetricMatrix& S, int i, int j) {
    // Either index order reaches the one stored element: (1, 2) and (2, 1) both give 1 + 2 * 3 / 2
    // = 4. The lambdas can therefore treat S as a full matrix.
    return S.data[TSymmetricMatrix::IndexOf(i, j)];
}

bool hasShape(const TMatrix& M, int rows, int cols) {
    return M.data != nullptr && M.rows == rows && M.cols == cols;
}

bool hasOrder(const TSymmetricMatrix& S, int order) {
    return S.data != nullptr && S.order == order;
}

/// Fills a dense destination element by element in column order.
template <typename Term>
void fillDense(TMatrix& R, char op, int inner, Term term) {
    const Accumulation accumulation(op);
    for (int j = 0; j < R.cols; ++j) {
        for (int i = 0; i < R.rows; ++i) {
            // With an inner size of 0 the sum stays 0, so clearing operations write zeros and the
            // others leave the value unchanged.
            double sum = 0.0;
            for (int k = 0; k < inner; ++k) {
                sum += term(i, j, k);
            }
            accumulation.apply(R.data[i + R.rows * j], sum);
        }
    }
}

/// Fills the upper triangle of a packed destination in packed order.
template <typename Term>
void fillPacked(TSymmetricMatrix& R, char op, int inner, Term term) {
    const Accumulation accumulation(op);
    for (int j = 0; j < R.order; ++j) {
        for (int i = 0; i <= j; ++i) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k) {
                sum += term(i, j, k);
            }
            // For order 3 the loops visit positions 0, 1, 2, 3, 4, 5 in turn, so the packed array
            // is written front to back without gaps.
            accumulation.apply(R.data[i + j * (j + 1) / 2], sum);
        }
    }
}

} // namespace

void MultiplyAB(TMatrix& R, char op, const TMatrix& A, const TMatrix& B) {
    ZEM_GUARD_TRUE(A.cols == B.rows && hasShape(R, A.rows, B.cols), );
    fillDense(R, op, A.cols, [&](int i, int j, int k) { return at(A, i, k) * at(B, k, j); });
}

void MultiplyABt(TMatrix& R, char op, const TMatrix& A, const TMatrix& B) {
    ZEM_GUARD_TRUE(A.cols == B.cols && hasShape(R, A.rows, B.rows), );
    fillDense(R, op, A.cols, [&](int i, int j, int k) { return at(A, i, k) * at(B, j, k); });
}

void MultiplyAtB(TMatrix& R, char op, const TMatrix& A, const TMatrix& B) {
    ZEM_GUARD_TRUE(A.rows == B.rows && hasShape(R, A.cols, B.cols), );
    fillDense(R, op, A.rows, [&](int i, int j, int k) { return at(A, k, i) * at(B, k, j); });
}

void MultiplyABCt(TMatrix& R, char op, const TMatrix& A, const TMatrix& B, const TMatrix& F) {
    ZEM_GUARD_TRUE(A.cols == B.rows && B.cols == F.cols && hasShape(R, A.rows, F.rows), );
    // Forming A B first replaces a double inner sum per element with two single ones. The caller's
    // character is applied only in the second step, so its sign takes effect once.
    TMatrix AB(A.rows, B.cols, true);
    // R has not been touched yet, so a failed allocation leaves it as it was.
    ZEM_GUARD_NOT_NULL(AB.data, );
    MultiplyAB(AB, kProductAssign, A, B);
    fillDense(R, op, AB.cols, [&](int i, int j, int k) { return at(AB, i, k) * at(F, j, k); });
}

void MultiplyASBt(TMatrix& R, char op, const TMatrix& A, const TSymmetricMatrix& S,
                  const TMatrix& B) {
    ZEM_GUARD_TRUE(A.cols == S.order && S.order == B.cols && hasShape(R, A.rows, B.rows), );
    TMatrix AS(A.rows, A.cols, true);
    ZEM_GUARD_NOT_NULL(AS.data, );
    // Assigning overwrites every element of AS, so its initial contents do not matter.
    MultiplyAS(AS, kProductAssign, A, S);
    fillDense(R, op, AS.cols, [&](int i, int j, int k) { return at(AS, i, k) * at(B, j, k); });
}

void MultiplySB(TMatrix& R, char op, const TSymmetricMatrix& S, const TMatrix& B) {
    ZEM_GUARD_TRUE(S.order == B.rows && hasShape(R, B.rows, B.cols), );
    fillDense(R, op, S.order, [&](int i, int j, int k) { return at(S, i, k) * at(B, k, j); });
}

void MultiplyAS(TMatrix& R, char op, const TMatrix& A, const TSymmetricMatrix& S) {
    ZEM_GUARD_TRUE(A.cols == S.order && hasShape(R, A.rows, A.cols), );
    fillDense(R, op, S.order, [&](int i, int j, int k) { return at(A, i, k) * at(S, k, j); });
}

void SymmetricASAt(TSymmetricMatrix& R, char op, const TMatrix& A, const TSymmetricMatrix& S) {
    ZEM_GUARD_TRUE(A.cols == S.order && hasOrder(R, A.rows), );
    // The kernel interprets the character itself, without the accumulation object used by the
    // other products.
    CongruenceProduct(A.data, S.data, R.data, A.rows, A.cols, op);
}

void SymmetricAtSA(TSymmetricMatrix& R, char op, const TMatrix& A, const TSymmetricMatrix& S) {
    ZEM_GUARD_TRUE(A.rows == S.order && hasOrder(R, A.cols), );
    TMatrix SA(A.rows, A.cols, true);
    ZEM_GUARD_NOT_NULL(SA.data, );
    MultiplySB(SA, kProductAssign, S, A);
    // Element (i, j) is column i of A times column j of S A. The result is symmetric because S is,
    // so computing i <= j is enough.
    fillPacked(R, op, A.rows, [&](int i, int j, int k) { return at(A, k, i) * at(SA, k, j); });
}

void SymmetricAtA(TSymmetricMatrix& R, char op, const TMatrix& A) {
    ZEM_GUARD_TRUE(hasOrder(R, A.cols), );
    fillPacked(R, op, A.rows, [&](int i, int j, int k) { return at(A, k, i) * at(A, k, j); });
}

void SymmetricABtBAt(TSymmetricMatrix& R, char op, const TMatrix& A, const TMatrix& B) {
    ZEM_GUARD_TRUE(A.rows == B.rows && A.cols == B.cols && hasOrder(R, A.rows), );
    fillPacked(R, op, A.cols, [&](int i, int j, int k) {
        // Both products share one term, and swapping i and j only swaps its two halves, which
        // keeps the result symmetric. On the diagonal the term is 2 * A(i, k) * B(i, k).
        return at(A, i, k) * at(B, j, k) + at(B, i, k) * at(A, j, k);
    });
}

void SymmetricBA(TSymmetricMatrix& R, char op, const TSymmetricMatrix& S1,
                 const TSymmetricMatrix& S2) {
    ZEM_GUARD_TRUE(S1.order == S2.order && hasOrder(R, S1.order), );
    // S2 is the left factor although it comes second in the parameter list; swapping them would
    // give the transposed product, whose upper triangle generally differs.
    fillPacked(R, op, S1.order, [&](int i, int j, int k) { return at(S2, i, k) * at(S1, k, j); });
}

void VectorBtSd(double* r, char op, const double* B, const double* S, const double* d, int n,
                int m) {
    for (int j = 0; j < m; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            // Element i of S d is recomputed for every column of B, about m * n * n
            // multiplications, which avoids any work array. Because r[j] is stored before the next
            // column is summed, r must not overlap B, S or d.
            double Sd = 0.0;
            for (int k = 0; k < n; ++k) {
                Sd += S[TSymmetricMatrix::IndexOf(i, k)] * d[k];
            }
            sum += B[i + n * j] * Sd;
        }
        r[j] = op == kProductAdd ? r[j] + sum : sum;
    }
}

} // namespace zem_math
