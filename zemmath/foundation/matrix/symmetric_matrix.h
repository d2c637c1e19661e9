#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class TMatrix;

/// A symmetric matrix of doubles that keeps its upper triangle column after column: element (i, j)
/// with i <= j lies at i + j * (j + 1) / 2, and (j, i) is the same element. A matrix of order n
/// takes n * (n + 1) / 2 doubles.
///
/// The storage is made for `maxOrder`; every operation uses the leading block of the active
/// `order`, which `SetOrder` lowers and `ResetOrder` restores. Like `TMatrix` it either owns its
/// storage (platform heap, at least one double) or views caller storage, and a copy is an owning
/// deep copy of the whole storage. Element access and the block operations check no bounds. When an
/// allocation fails, `data` is null and both orders are 0.
class ZEMMATH_API TSymmetricMatrix {
public:
    /// An owning matrix of order n, zeroed unless `uninitialised`. A negative order counts as 0.
    explicit TSymmetricMatrix(int n, bool uninitialised = false);
    /// A view of order n over n * (n + 1) / 2 caller doubles.
    TSymmetricMatrix(int n, double* storage);
    /// A view of order 3 over six caller doubles.
    explicit TSymmetricMatrix(double* storage);
    TSymmetricMatrix(const TSymmetricMatrix& other);
    /// Becomes an owning deep copy of the whole storage. Self-assignment does nothing.
    TSymmetricMatrix& operator=(const TSymmetricMatrix& other);
    ~TSymmetricMatrix();

    /// The packed position of (i, j), in either order: larger * (larger + 1) / 2 + smaller.
    [[nodiscard]] static constexpr int IndexOf(int i, int j) {
        return i <= j ? i + j * (j + 1) / 2 : j + i * (i + 1) / 2;
    }
    /// n * (n + 1) / 2 for the given, or the active, order.
    ///@{
    [[nodiscard]] static constexpr int PackedSize(int n) { return n * (n + 1) / 2; }
    [[nodiscard]] int PackedSize() const { return PackedSize(order); }
    ///@}

    /// Packed element k.
    ///@{
    double operator[](int k) const { return data[k]; }
    double& operator[](int k) { return data[k]; }
    ///@}

    /// Sets the active order to n when n <= maxOrder; otherwise nothing changes.
    void SetOrder(int n);
    /// order = maxOrder.
    void ResetOrder() { order = maxOrder; }
    [[nodiscard]] int GetMaxOrder() const { return maxOrder; }

    /// Sets the active elements to 0.
    TSymmetricMatrix& setZero();
    /// Multiplies the active elements by `factor`.
    TSymmetricMatrix& operator*=(double factor);

    /// Combines the r x c block at (i0, j0), each element through its packed position, with the
    /// dense r x c caller array `block` by a block character of `matrix_kernels.h` ('=' into the
    /// matrix, '>' out of it, '+', '-', '0'; any other does nothing). A block that straddles the
    /// diagonal reaches a mirrored element twice.
    void BlockOp(int i0, int j0, int r, int c, char op, double* block);
    /// The same sized by a dense matrix.
    void BlockOp(int i0, int j0, char op, TMatrix& block);
    /// The same for a 3 x 3 block of nine doubles.
    void BlockOp3x3(int i0, int j0, char op, double* block9);
    /// Combines the diagonal block of order n starting at (k, k) with a packed block of order n.
    void DiagonalBlockOp(int k, int n, char op, double* packedBlock);
    /// The same with the order taken from `block`.
    void DiagonalBlockOp(int k, char op, TSymmetricMatrix& block);
    /// The same for order 3 and six doubles.
    void DiagonalBlockOp3x3(int k, char op, double* packed6);

    /// R = A * this * transpose(A), for a dense caller array A of R.order rows and `order` columns.
    /// R's active triangle is overwritten.
    void AbsorbProduct(const double* A, TSymmetricMatrix& R) const;
    /// y = this * x for caller arrays of `order` doubles.
    void Multiply(const double* x, double* y) const;
    /// R = this * B. R is reshaped to order x B.cols; nothing happens when B does not have `order`
    /// rows or R's storage is too small.
    void Multiply(const TMatrix& B, TMatrix& R) const;

    std::uint32_t owns = 0;    ///< 1 when the matrix frees its storage.
    std::int32_t order = 0;    ///< The active order, never above `maxOrder`.
    std::int32_t maxOrder = 0; ///< The order the storage was made for.
    double* data = nullptr;

private:
    void allocate(int n, bool uninitialised);
    void release();
};

} // namespace zem_math
