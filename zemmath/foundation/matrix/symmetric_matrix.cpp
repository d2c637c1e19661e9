/*
 * Manages the storage of packed symmetric matrices and forwards block operations and products to
 * the matrix kernels. Constructors either allocate or adopt caller storage, and the ownership flag
 * decides whether releasing frees it. Elementwise operations work on the active order, while
 * copies take the storage of the full maximum order.
 */
#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/matrix_kernels.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>

#include <cstdlib>
#include <cstring>

namespace zem_math {

TSymmetricMatrix::TSymmetricMatrix(int n, bool uninitialised) {
    allocate(n, uninitialised);
}

// The ownership flag keeps its default of 0, so the destructor leaves the caller's storage alone,
// which must outlive the view.
TSymmetricMatrix::TSymmetricMatrix(int n, double* storage) : order(n), maxOrder(n), data(storage) {}

TSymmetricMatrix::TSymmetricMatrix(double* storage) : TSymmetricMatrix(3, storage) {}

TSymmetricMatrix::TSymmetricMatrix(const TSymmetricMatrix& other) {
    allocate(other.maxOrder, true);
    if (data != nullptr) {
        std::memcpy(data, other.data,
                    sizeof(double) * static_cast<std::size_t>(PackedSize(maxOrder)));
        // Allocation set the active order to the maximum, so the source's is restored. A source of
        // maximum order 6 and active order 4 has 21 doubles copied, and the copy can still be
        // reset to order 6.
        order = other.order;
    }
}

TSymmetricMatrix& TSymmetricMatrix::operator=(const TSymmetricMatrix& other) {
    if (this != &other) {
        // The old storage goes before the new is requested, so a failed allocation leaves an empty
        // matrix. A view assigned to merely detaches: the caller's array is not written.
        release();
        allocate(other.maxOrder, true);
        if (data != nullptr) {
            std::memcpy(data, other.data,
                        sizeof(double) * static_cast<std::size_t>(PackedSize(maxOrder)));
            order = other.order;
        }
    }
    return *this;
}

TSymmetricMatrix::~TSymmetricMatrix() {
    release();
}

void TSymmetricMatrix::allocate(int n, bool uninitialised) {
    order = maxOrder = n > 0 ? n : 0;
    // Order 0 still requests one double, so a null pointer means that allocation failed rather
    // than that the matrix is empty.
    const std::size_t count = maxOrder > 0 ? static_cast<std::size_t>(PackedSize(maxOrder)) : 1;
    data = static_cast<double*>(uninitialised ? std::malloc(sizeof(double) * count)
                                              : std::calloc(count, sizeof(double)));
    owns = 1;
    if (data == nullptr) {
        order = maxOrder = 0;
    }
}

void TSymmetricMatrix::release() {
    if (owns != 0) {
        std::free(data);
    }
    // Clearing the pointer and the flag makes a second release harmless.
    data = nullptr;
    owns = 0;
    order = maxOrder = 0;
}

void TSymmetricMatrix::SetOrder(int n) {
    if (n <= maxOrder) {
        order = n;
    }
}

TSymmetricMatrix& TSymmetricMatrix::setZero() {
    // A leading block is a prefix of the packed array, so one loop covers it. With active order 2
    // of maximum 3, positions 0 to 2 change and 3 to 5 keep their values.
    for (int k = 0; k < PackedSize(); ++k) {
        data[k] = 0.0;
    }
    return *this;
}

TSymmetricMatrix& TSymmetricMatrix::operator*=(double factor) {
    for (int k = 0; k < PackedSize(); ++k) {
        data[k] *= factor;
    }
    return *this;
}

void TSymmetricMatrix::BlockOp(int i0, int j0, int r, int c, char op, double* block) {
    // No order is passed because a packed position depends only on its indices, not on the matrix
    // size.
    SymmetricBlockOp(data, i0, j0, r, c, op, block);
}

void TSymmetricMatrix::BlockOp(int i0, int j0, char op, TMatrix& block) {
    BlockOp(i0, j0, block.rows, block.cols, op, block.data);
}

void TSymmetricMatrix::BlockOp3x3(int i0, int j0, char op, double* block9) {
    BlockOp(i0, j0, 3, 3, op, block9);
}

void TSymmetricMatrix::DiagonalBlockOp(int k, int n, char op, double* packedBlock) {
    SymmetricDiagonalBlockOp(data, k, n, op, packedBlock);
}

void TSymmetricMatrix::DiagonalBlockOp(int k, char op, TSymmetricMatrix& block) {
    DiagonalBlockOp(k, block.order, op, block.data);
}

void TSymmetricMatrix::DiagonalBlockOp3x3(int k, char op, double* packed6) {
    DiagonalBlockOp(k, 3, op, packed6);
}

void TSymmetricMatrix::AbsorbProduct(const double* A, TSymmetricMatrix& R) const {
    // R's active order supplies the row count of A, so it must be set before the call.
    CongruenceProduct(A, data, R.data, R.order, order, kProductAssign);
}

void TSymmetricMatrix::Multiply(const double* x, double* y) const {
    MatrixKernelMultiply(data, x, y, order, order, kStorageSymmetric, kStorageGeneral, 1);
}

void TSymmetricMatrix::Multiply(const TMatrix& B, TMatrix& R) const {
    if (B.rows != order) {
        return;
    }
    R.SetSize(order, B.cols);
    // The reshaping can be refused when R's storage is too small, so the shape is checked before
    // the kernel writes order * B.cols doubles.
    if (R.rows != order || R.cols != B.cols) {
        return;
    }
    MatrixKernelMultiply(data, B.data, R.data, order, order, kStorageSymmetric, kStorageGeneral,
                         B.cols);
}

} // namespace zem_math
