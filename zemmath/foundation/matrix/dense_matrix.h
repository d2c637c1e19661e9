#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// A dense matrix of doubles, column after column: element (i, j) lies at i + rows * j, so the row
/// count is also the leading dimension. Rows and columns count from 0.
///
/// A matrix either owns its storage (allocated from the platform heap, at least one double, freed
/// by the destructor) or is a view over caller storage, which it never frees. A copy is always an
/// owning deep copy of rows * cols elements.
///
/// Surprises: `SetSize` reshapes inside the existing storage and never reallocates; a request that
/// does not fit is ignored silently. Element access and the block operations check no bounds.
/// When an allocation fails, `data` is null and the shape is 0 x 0.
class ZEMMATH_API TMatrix {
public:
    /// An owning rows x cols matrix, zeroed unless `uninitialised`. A negative count counts as 0.
    TMatrix(int rowCount, int columnCount, bool uninitialised = false);
    /// A view of rows x cols over `storage`, which the caller keeps alive and frees.
    TMatrix(double* storage, int rowCount, int columnCount);
    /// A 3 x 3 view over nine caller doubles.
    explicit TMatrix(double* storage);
    TMatrix(const TMatrix& other);
    /// Becomes an owning deep copy; frees the old storage when owned. Self-assignment does nothing.
    TMatrix& operator=(const TMatrix& other);
    ~TMatrix();

    /// i + rows * j.
    [[nodiscard]] int Index(int i, int j) const { return i + rows * j; }
    /// Element k in storage order.
    ///@{
    double operator[](int k) const { return data[k]; }
    double& operator[](int k) { return data[k]; }
    ///@}
    /// rows * cols.
    [[nodiscard]] int Size() const { return rows * cols; }
    [[nodiscard]] int GetRows() const { return rows; }

    /// Reshapes inside the storage: `rowCount` -1 keeps the rows and sets the columns when they do
    /// not grow; a negative `columnCount` keeps the columns and sets the rows when they do not
    /// grow; two counts not negative are both set when their product fits the capacity. Any other
    /// request leaves the shape as it is.
    void SetSize(int rowCount, int columnCount);

    /// Sets rows * cols elements to 0.
    TMatrix& setZero();
    /// Sets row i to 0.
    void ZeroRow(int i);
    /// Copies row i, (i, 0) to (i, cols - 1), into `out`'s storage in order, but no more elements
    /// than `out` holds.
    void GetRow(TMatrix& out, int i) const;
    /// Multiplies every element by `factor`.
    TMatrix& operator*=(double factor);

    /// Combines the r x c block whose upper-left element is (i0, j0) with the dense r x c caller
    /// array `block` (leading dimension r) by a block character of `matrix_kernels.h`: '=' into the
    /// matrix, '>' out of it, '+', '-', '0'; any other character does nothing.
    void SubMatrixOp(int i0, int j0, int r, int c, char op, double* block);
    /// The same with the block's size and storage taken from `block`.
    void SubMatrixOp(int i0, int j0, char op, TMatrix& block);
    /// The same for a 3 x 3 block of nine doubles.
    void SubMatrixOp3x3(int i0, int j0, char op, double* block9);

    std::uint32_t owns = 0;     ///< 1 when the matrix frees its storage.
    std::uint32_t capacity = 0; ///< The number of doubles the storage holds.
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    double* data = nullptr;

private:
    void allocate(int rowCount, int columnCount, bool uninitialised);
    void release();
};

} // namespace zem_math
