#include <zemmath/foundation/matrix/matrix_kernels.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>

namespace zem_math {
namespace {

constexpr int packedIndex(int i, int j) {
    return TSymmetricMatrix::IndexOf(i, j);
}

/// Applies a block character to one matrix element and one caller element.
void combine(char op, double& element, double& caller) {
    switch (op) {
    case kBlockAssign:
        element = caller;
        break;
    case kBlockCopyOut:
        caller = element;
        break;
    case kBlockAdd:
        element += caller;
        break;
    case kBlockSubtract:
        element -= caller;
        break;
    case kBlockZero:
        element = 0.0;
        break;
    default:
        break;
    }
}

} // namespace

void MatrixProduct(const double* A, const double* B, double* R, int n, int m, int l) {
    if (n < 1 || m < 1 || l < 1) {
        return;
    }
    for (int c = 0; c < l; ++c) {
        for (int r = 0; r < n; ++r) {
            double sum = 0.0;
            for (int k = 0; k < m; ++k) {
                sum += A[r + n * k] * B[k + m * c];
            }
            R[r + n * c] = sum;
        }
    }
}

void MatrixTransposeProduct(const double* A, const double* B, double* R, int n, int m, int l) {
    if (n < 1 || m < 1 || l < 1) {
        return;
    }
    for (int c = 0; c < l; ++c) {
        for (int r = 0; r < m; ++r) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k) {
                sum += A[k + n * r] * B[k + n * c];
            }
            R[r + m * c] = sum;
        }
    }
}

void CongruenceProduct(const double* A, const double* S, double* R, int n, int m, char op) {
    if (n < 1) {
        return;
    }
    if (op != kProductAdd && op != kProductSubtract) {
        for (int k = 0; k < n * (n + 1) / 2; ++k) {
            R[k] = 0.0;
        }
    }
    if (m < 1) {
        return;
    }
    const double sign = op == kProductSubtract || op == kProductAssignNegated ? -1.0 : 1.0;
    for (int r = 0; r < m; ++r) {
        for (int j = 0; j < n; ++j) {
            // (A * S)(j, r), summed in increasing order of l.
            double t = 0.0;
            for (int l = 0; l < m; ++l) {
                t += S[packedIndex(r, l)] * A[j + n * l];
            }
            for (int q = j; q < n; ++q) {
                R[packedIndex(j, q)] += sign * A[q + n * r] * t;
            }
        }
    }
}

void SymmetricBlockOp(double* S, int i0, int j0, int r, int c, char op, double* block) {
    if (r < 1 || c < 1) {
        return;
    }
    for (int q = 0; q < c; ++q) {
        for (int p = 0; p < r; ++p) {
            combine(op, S[packedIndex(i0 + p, j0 + q)], block[p + r * q]);
        }
    }
}

void SymmetricDiagonalBlockOp(double* S, int k, int n, char op, double* block) {
    if (n < 1) {
        return;
    }
    int position = 0;
    for (int q = 0; q < n; ++q) {
        for (int p = 0; p <= q; ++p) {
            combine(op, S[packedIndex(k + p, k + q)], block[position++]);
        }
    }
}

void DenseBlockOp(int ld, double* M, int i0, int j0, int r, int c, char op, double* block) {
    if (r < 1 || c < 1) {
        return;
    }
    for (int q = 0; q < c; ++q) {
        for (int p = 0; p < r; ++p) {
            combine(op, M[(i0 + p) + ld * (j0 + q)], block[p + r * q]);
        }
    }
}

int StorageIndex(int i, int j, int n, int /*m*/, int mode) {
    switch (mode) {
    case kStorageGeneral:
        return i + n * (j - 1);
    case kStorageSymmetric:
        return i < j ? i + (j - 1) * j / 2 : j + (i - 1) * i / 2;
    default:
        return i == j ? i : 0;
    }
}

void MatrixKernelMultiply(const double* A, const double* B, double* R, int n, int m, int modeA,
                          int modeB, int l) {
    if (n < 1) {
        return;
    }
    if (modeA == kStorageDiagonal && modeB == kStorageDiagonal) {
        for (int i = 0; i < n; ++i) {
            R[i] = A[i] * B[i];
        }
        return;
    }
    if (m < 1 || l < 1) {
        return;
    }
    const bool general = modeA == kStorageGeneral && modeB == kStorageGeneral;
    for (int k = 0; k < l; ++k) {
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int i = 0; i < m; ++i) {
                if (general) {
                    sum += A[j + n * i] * B[i + m * k];
                    continue;
                }
                const int a = StorageIndex(j + 1, i + 1, n, m, modeA);
                const int b = StorageIndex(i + 1, k + 1, m, l, modeB);
                if (a != 0 && b != 0) {
                    sum += A[a - 1] * B[b - 1];
                }
            }
            R[j + n * k] = sum;
        }
    }
}

} // namespace zem_math
