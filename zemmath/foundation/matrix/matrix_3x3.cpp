#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/matrix_3x3.h>
#include <zemmath/foundation/matrix/matrix_kernels.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>
#include <zemmath/foundation/matrix/variance_matrix3.h>
#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math {

TMatrix3x3::TMatrix3x3(int d) {
    *this = d;
}

TMatrix3x3::TMatrix3x3(double m00, double m10, double m20, double m01, double m11, double m21,
                       double m02, double m12, double m22)
    : values{m00, m10, m20, m01, m11, m21, m02, m12, m22} {}

TMatrix3x3::TMatrix3x3(const TMatrix& source, int i, int j) {
    DenseBlockOp(source.rows, source.data, i, j, 3, 3, kBlockCopyOut, values);
}

TMatrix3x3::TMatrix3x3(const TSymmetricMatrix& source, int i, int j) {
    SymmetricBlockOp(source.data, i, j, 3, 3, kBlockCopyOut, values);
}

TMatrix3x3::TMatrix3x3(const TMatrix3x3& other, int op) {
    const TMatrix3x3& m = other;
    if (op == kMatrixTranspose) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                (*this)(i, j) = m(j, i);
            }
        }
    } else if (isInverseCharacter(op)) {
        TMatrix3x3 adjugate;
        for (int i = 0; i < 3; ++i) {
            const int i1 = (i + 1) % 3;
            const int i2 = (i + 2) % 3;
            for (int j = 0; j < 3; ++j) {
                const int j1 = (j + 1) % 3;
                const int j2 = (j + 2) % 3;
                // The cofactor of (j, i) is element (i, j) of the adjugate.
                adjugate(i, j) = m(j1, i1) * m(j2, i2) - m(j1, i2) * m(j2, i1);
            }
        }
        const double det =
            adjugate(0, 0) * m(0, 0) + adjugate(1, 0) * m(0, 1) + adjugate(2, 0) * m(0, 2);
        if (!isZero(det)) {
            *this = adjugate;
            *this *= 1.0 / det;
        }
    }
}

TMatrix3x3::TMatrix3x3(const TCartesianVector3& u, const TCartesianVector3& v) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            (*this)(i, j) = u.at(i) * v.at(j);
        }
    }
}

TMatrix3x3::TMatrix3x3(const TVarianceMatrix3& variance) {
    const double packed[6] = {variance.a00, variance.a01, variance.a11,
                              variance.a02, variance.a12, variance.a22};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            (*this)(i, j) = packed[TSymmetricMatrix::IndexOf(i, j)];
        }
    }
}

TMatrix3x3& TMatrix3x3::operator=(int d) {
    *this = TMatrix3x3();
    if (d != 0) {
        for (int i = 0; i < 3; ++i) {
            (*this)(i, i) = d;
        }
    }
    return *this;
}

void TMatrix3x3::ZeroRow(int i) {
    for (int j = 0; j < 3; ++j) {
        (*this)(i, j) = 0.0;
    }
}

TCartesianVector3 TMatrix3x3::GetRow(int i) const {
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2)};
}

TMatrix3x3& TMatrix3x3::operator+=(const TMatrix3x3& other) {
    for (int k = 0; k < 9; ++k) {
        values[k] += other.values[k];
    }
    return *this;
}

TMatrix3x3& TMatrix3x3::operator-=(const TMatrix3x3& other) {
    for (int k = 0; k < 9; ++k) {
        values[k] -= other.values[k];
    }
    return *this;
}

TMatrix3x3& TMatrix3x3::operator*=(double factor) {
    for (double& value : values) {
        value *= factor;
    }
    return *this;
}

TMatrix3x3& TMatrix3x3::operator/=(double divisor) {
    return *this *= 1.0 / divisor;
}

TMatrix3x3 TMatrix3x3::operator*(const TMatrix3x3& other) const {
    TMatrix3x3 product;
    MatrixProduct(values, other.values, product.values, 3, 3, 3);
    return product;
}

TCartesianVector3 TMatrix3x3::operator*(const TCartesianVector3& v) const {
    const double x[3] = {v.x, v.y, v.z};
    double y[3];
    MatrixProduct(values, x, y, 3, 3, 1);
    return {y[0], y[1], y[2]};
}

TVector3 TMatrix3x3::operator*(const TVector3& v) const {
    const double x[3] = {v.at(0), v.at(1), v.at(2)};
    double y[3];
    MatrixKernelMultiply(values, x, y, 3, 3, kStorageGeneral, kStorageGeneral, 1);
    return {y[0], y[1], y[2]};
}

TVarianceMatrix3 TMatrix3x3::operator()(const TVarianceMatrix3& variance) const {
    const double packed[6] = {variance.a00, variance.a01, variance.a11,
                              variance.a02, variance.a12, variance.a22};
    double result[6];
    CongruenceProduct(values, packed, result, 3, 3, kProductAssign);
    TVarianceMatrix3 propagated;
    propagated.a00 = result[0];
    propagated.a01 = result[1];
    propagated.a11 = result[2];
    propagated.a02 = result[3];
    propagated.a12 = result[4];
    propagated.a22 = result[5];
    return propagated;
}

double TMatrix3x3::Determinant() const {
    const TMatrix3x3& m = *this;
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(2, 1) * m(1, 2)) +
           m(1, 0) * (m(2, 1) * m(0, 2) - m(2, 2) * m(0, 1)) +
           m(2, 0) * (m(0, 1) * m(1, 2) - m(1, 1) * m(0, 2));
}

} // namespace zem_math
