#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/matrix_2x2.h>
#include <zemmath/foundation/matrix/matrix_kernels.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>
#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math {

TMatrix2x2::TMatrix2x2(int /*ignored*/) {}

TMatrix2x2::TMatrix2x2(double m00, double m10, double m01, double m11)
    : values{m00, m10, m01, m11} {}

TMatrix2x2::TMatrix2x2(const TMatrix& source, int i, int j) {
    DenseBlockOp(source.rows, source.data, i, j, 2, 2, kBlockCopyOut, values);
}

TMatrix2x2::TMatrix2x2(const TSymmetricMatrix& source, int i, int j) {
    SymmetricBlockOp(source.data, i, j, 2, 2, kBlockCopyOut, values);
}

TMatrix2x2::TMatrix2x2(const TMatrix2x2& other, int op) {
    const double* m = other.values;
    if (op == kMatrixTranspose) {
        *this = TMatrix2x2(m[0], m[2], m[1], m[3]);
    } else if (isInverseCharacter(op)) {
        const TMatrix2x2 adjugate(m[3], -m[1], -m[2], m[0]);
        const double det = m[0] * adjugate.values[0] + m[2] * adjugate.values[1];
        if (!isZero(det)) {
            *this = adjugate;
            *this *= 1.0 / det;
        }
    }
}

TMatrix2x2& TMatrix2x2::operator=(int /*ignored*/) {
    return *this = TMatrix2x2();
}

TVector2 TMatrix2x2::GetRow(int i) const {
    return {values[Index(i, 0)], values[Index(i, 1)]};
}

TMatrix2x2& TMatrix2x2::operator+=(const TMatrix2x2& other) {
    for (int k = 0; k < 4; ++k) {
        values[k] += other.values[k];
    }
    return *this;
}

TMatrix2x2& TMatrix2x2::operator-=(const TMatrix2x2& other) {
    for (int k = 0; k < 4; ++k) {
        values[k] -= other.values[k];
    }
    return *this;
}

TMatrix2x2& TMatrix2x2::operator*=(double factor) {
    for (double& value : values) {
        value *= factor;
    }
    return *this;
}

TMatrix2x2& TMatrix2x2::operator/=(double divisor) {
    return *this *= 1.0 / divisor;
}

TMatrix2x2 TMatrix2x2::operator*(const TMatrix2x2& other) const {
    TMatrix2x2 product;
    MatrixProduct(values, other.values, product.values, 2, 2, 2);
    return product;
}

TVector2 TMatrix2x2::operator*(const TVector2& v) const {
    const double x[2] = {v.at(0), v.at(1)};
    double y[2];
    MatrixProduct(values, x, y, 2, 2, 1);
    return {y[0], y[1]};
}

double TMatrix2x2::Determinant() const {
    return values[0] * values[3] - values[2] * values[1];
}

} // namespace zem_math
