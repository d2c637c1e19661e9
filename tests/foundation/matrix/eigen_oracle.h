#pragma once

// Conversions between the library's matrix storage and Eigen, the oracle of the matrix tests.

#include <zemmath/foundation/matrix/cartesian_covariance3.h>
#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>

#include <tests/support/random.h>

#include <Eigen/Dense>

namespace zem_math::test {

using Dense = Eigen::MatrixXd;

inline Dense toEigen(const TMatrix& M) {
    return Eigen::Map<const Dense>(M.data, M.rows, M.cols);
}

inline Dense toEigen(const TSymmetricMatrix& S) {
    Dense full(S.order, S.order);
    for (int j = 0; j < S.order; ++j) {
        for (int i = 0; i < S.order; ++i) {
            full(i, j) = S[TSymmetricMatrix::IndexOf(i, j)];
        }
    }
    return full;
}

/// The covariance of the six distinct entries, in square metres.
inline TCartesianCovariance3 makeCovariance(double xx, double yy, double zz, double xy, double xz,
                                            double yz) {
    TCartesianCovariance3 c;
    c.xx = xx;
    c.yy = yy;
    c.zz = zz;
    c.xy = xy;
    c.xz = xz;
    c.yz = yz;
    return c;
}

inline Eigen::Matrix3d toEigen(const TCartesianCovariance3& c) {
    Eigen::Matrix3d full;
    full << c.xx, c.xy, c.xz, c.xy, c.yy, c.yz, c.xz, c.yz, c.zz;
    return full;
}

/// The packed upper triangle of `full`, into `S` of the same order.
inline void fromEigen(const Dense& full, TSymmetricMatrix& S) {
    for (int j = 0; j < S.order; ++j) {
        for (int i = 0; i <= j; ++i) {
            S[TSymmetricMatrix::IndexOf(i, j)] = full(i, j);
        }
    }
}

inline void fromEigen(const Dense& full, TMatrix& M) {
    Eigen::Map<Dense>(M.data, M.rows, M.cols) = full;
}

/// The packed upper triangle of the square `full`.
inline TSymmetricMatrix packed(const Dense& full) {
    TSymmetricMatrix result(static_cast<int>(full.rows()));
    fromEigen(full, result);
    return result;
}

inline TMatrix dense(const Dense& full) {
    TMatrix result(static_cast<int>(full.rows()), static_cast<int>(full.cols()));
    fromEigen(full, result);
    return result;
}

/// Small integers from -4 to 4, so that every product is exact.
inline Dense smallIntegers(Random& random, int rows, int cols) {
    Dense M(rows, cols);
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < rows; ++i) {
            M(i, j) = random.integer(-4, 4);
        }
    }
    return M;
}

inline Dense symmetricSmallIntegers(Random& random, int n) {
    const Dense M = smallIntegers(random, n, n);
    return M + M.transpose();
}

/// A random rotation of order n.
inline Dense randomOrthogonal(Random& random, int n) {
    Dense M(n, n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            M(i, j) = random.uniform(-1.0, 1.0);
        }
    }
    return Eigen::HouseholderQR<Dense>(M).householderQ();
}

/// A symmetric positive definite matrix of order n with eigenvalues spread geometrically over
/// [scale, scale * condition].
inline Dense positiveDefinite(Random& random, int n, double condition, double scale) {
    Eigen::VectorXd eigenvalues(n);
    for (int i = 0; i < n; ++i) {
        eigenvalues(i) = scale * std::pow(condition, n > 1 ? double(i) / (n - 1) : 0.0);
    }
    const Dense Q = randomOrthogonal(random, n);
    const Dense S = Q * eigenvalues.asDiagonal() * Q.transpose();
    return (S + S.transpose()) / 2.0;
}

} // namespace zem_math::test
