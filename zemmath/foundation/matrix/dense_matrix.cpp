/*
 * Manages the storage of a matrix and works on its elements. `allocate` overwrites `data` without
 * freeing it, so an object that already holds storage must go through `release` first, as
 * assignment does. The shape can change within `capacity` without a new allocation, and the
 * element loops follow the current shape.
 */
#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/matrix_kernels.h>

#include <cstdlib>
#include <cstring>

namespace zem_math {

TMatrix::TMatrix(int rowCount, int columnCount, bool uninitialised) {
    allocate(rowCount, columnCount, uninitialised);
}

// Works in the caller's array without copying it, so the array must hold rowCount * columnCount
// doubles and outlive its use here.
TMatrix::TMatrix(double* storage, int rowCount, int columnCount)
    : capacity(static_cast<std::uint32_t>(rowCount * columnCount)), rows(rowCount),
      cols(columnCount), data(storage) {}

TMatrix::TMatrix(double* storage) : TMatrix(storage, 3, 3) {}

// The copy gets storage of its own, sized to the other's current shape and not to its capacity.
TMatrix::TMatrix(const TMatrix& other) {
    allocate(other.rows, other.cols, true);
    if (data != nullptr && Size() > 0) {
        std::memcpy(data, other.data, sizeof(double) * static_cast<std::size_t>(Size()));
    }
}

TMatrix& TMatrix::operator=(const TMatrix& other) {
    // Without this test, self-assignment would release the elements before they are copied.
    if (this != &other) {
        release();
        allocate(other.rows, other.cols, true);
        if (data != nullptr && Size() > 0) {
            std::memcpy(data, other.data, sizeof(double) * static_cast<std::size_t>(Size()));
        }
    }
    return *this;
}

TMatrix::~TMatrix() {
    release();
}

void TMatrix::allocate(int rowCount, int columnCount, bool uninitialised) {
    rows = rowCount > 0 ? rowCount : 0;
    cols = columnCount > 0 ? columnCount : 0;
    // An empty shape still gets one element, so a null `data` after this call means that the
    // allocation failed.
    const std::size_t count = rows * cols > 0 ? static_cast<std::size_t>(rows) * cols : 1;
    data = static_cast<double*>(uninitialised ? std::malloc(sizeof(double) * count)
                                              : std::calloc(count, sizeof(double)));
    owns = 1;
    capacity = static_cast<std::uint32_t>(count);
    if (data == nullptr) {
        // A failed allocation leaves a 0 x 0 matrix, over which the element loops do nothing.
        rows = cols = 0;
        capacity = 0;
    }
}

// The reset fields make a second call harmless, and storage with `owns` 0 is let go without being
// freed.
void TMatrix::release() {
    if (owns != 0) {
        std::free(data);
    }
    data = nullptr;
    owns = 0;
    capacity = 0;
    rows = cols = 0;
}

void TMatrix::SetSize(int rowCount, int columnCount) {
    // A row count of -1 changes the columns alone, and a negative column count the rows alone;
    // either can only shrink. A request that does not fit is ignored without a report.
    if (rowCount == -1) {
        if (columnCount >= 0 && columnCount <= cols) {
            cols = columnCount;
        }
    } else if (columnCount < 0) {
        if (rowCount >= 0 && rowCount <= rows) {
            rows = rowCount;
        }
    } else if (rowCount >= 0 &&
               static_cast<std::int64_t>(rowCount) * columnCount <= std::int64_t{capacity}) {
        // With capacity 12, a 3 x 4 matrix can become 2 x 6, while 4 x 4 is ignored. No element is
        // moved, so the old values are read under the new shape.
        rows = rowCount;
        cols = columnCount;
    }
}

TMatrix& TMatrix::setZero() {
    for (int k = 0; k < Size(); ++k) {
        data[k] = 0.0;
    }
    return *this;
}

void TMatrix::ZeroRow(int i) {
    for (int j = 0; j < cols; ++j) {
        data[Index(i, j)] = 0.0;
    }
}

// Fills `out` from its first element on, bounded by its capacity and not its shape, which stays as
// it is: a row of 5 into capacity 3 copies the first 3.
void TMatrix::GetRow(TMatrix& out, int i) const {
    for (int j = 0; j < cols && static_cast<std::uint32_t>(j) < out.capacity; ++j) {
        out.data[j] = data[Index(i, j)];
    }
}

TMatrix& TMatrix::operator*=(double factor) {
    for (int k = 0; k < Size(); ++k) {
        data[k] *= factor;
    }
    return *this;
}

// The other two block methods end here; `DenseBlockOp` gives `op` its meaning.
void TMatrix::SubMatrixOp(int i0, int j0, int r, int c, char op, double* block) {
    DenseBlockOp(rows, data, i0, j0, r, c, op, block);
}

void TMatrix::SubMatrixOp(int i0, int j0, char op, TMatrix& block) {
    SubMatrixOp(i0, j0, block.rows, block.cols, op, block.data);
}

void TMatrix::SubMatrixOp3x3(int i0, int j0, char op, double* block9) {
    SubMatrixOp(i0, j0, 3, 3, op, block9);
}

} // namespace zem_math
