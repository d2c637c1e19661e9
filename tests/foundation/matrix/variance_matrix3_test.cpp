/*
 * Checks the packed symmetric 3x3 matrix against Eigen's results and against small worked
 * examples. Inputs come from make or from randomCovariance, pass through toEigen, and are mostly
 * judged by expectEigenvectors, which tests residual and orthonormality instead of comparing
 * vectors, because an eigenvector's sign, and its direction within a repeated eigenvalue, is not
 * unique. JacobiEigen3 and InvertSymmetric3x3 overwrite the matrix they are called on, so a test
 * that still needs the input converts or copies it first.
 */
#include <zemmath/foundation/matrix/symmetric_matrix.h>
#include <zemmath/foundation/matrix/variance_matrix3.h>

#include <tests/foundation/matrix/eigen_oracle.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

// The arguments run down the columns of the upper triangle, so the diagonal is the first, third
// and sixth of them: make(2, 1, 2, 0, 0, 3) has diagonal 2, 2, 3 and the single coupling a01 = 1.
TVarianceMatrix3 make(double a00, double a01, double a11, double a02, double a12, double a22) {
    TVarianceMatrix3 m;
    m.a00 = a00;
    m.a01 = a01;
    m.a11 = a11;
    m.a02 = a02;
    m.a12 = a12;
    m.a22 = a22;
    return m;
}

Eigen::Matrix3d toEigen(const TVarianceMatrix3& m) {
    Eigen::Matrix3d full;
    full << m.a00, m.a01, m.a02, m.a01, m.a11, m.a12, m.a02, m.a12, m.a22;
    return full;
}

Eigen::Matrix3d toEigen(const TMatrix3x3& R) {
    // Eigen maps column by column unless told otherwise, so the first three values become the
    // first column. The eigenvector tests depend on this, as they read one vector per column.
    return Eigen::Map<const Eigen::Matrix3d>(R.values);
}

/// A random covariance of the given size: eigenvalues in [size / 10, size].
TVarianceMatrix3 randomCovariance(test::Random& random, double size) {
    const Eigen::Matrix3d Q = test::randomOrthogonal(random, 3);
    Eigen::Vector3d values;
    for (int i = 0; i < 3; ++i) {
        // The factor of at least 0.1 keeps the matrix positive definite with a condition number of
        // at most about ten, which the inversion test needs to expect kInverted.
        values(i) = size * random.uniform(0.1, 1.0);
    }
    const Eigen::Matrix3d C = Q * values.asDiagonal() * Q.transpose();
    return make(C(0, 0), C(0, 1), C(1, 1), C(0, 2), C(1, 2), C(2, 2));
}

/// |A v - lambda v| of every column against |A|, and the columns' departure from orthonormality.
void expectEigenvectors(const Eigen::Matrix3d& A, const Eigen::Matrix3d& V,
                        const Eigen::Vector3d& lambda, const char* what) {
    // Scaling by the Frobenius norm makes the limit relative, so 1e-12 is as strict for elements
    // near 1e-8 as for elements near 1.
    const double scale = A.norm();
    for (int j = 0; j < 3; ++j) {
        EXPECT_LE((A * V.col(j) - lambda(j) * V.col(j)).norm(), 1e-12 * scale) << what << " " << j;
    }
    EXPECT_LE((V.transpose() * V - Eigen::Matrix3d::Identity()).cwiseAbs().maxCoeff(), 1e-12)
        << what;
}

/// Eigen's eigenvalues, largest first.
Eigen::Vector3d decreasingEigenvalues(const Eigen::Matrix3d& A) {
    const Eigen::Vector3d ascending =
        Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(A).eigenvalues();
    // Eigen's solver returns the eigenvalues in increasing order, while SymmetricEigen3 puts the
    // vector of the largest in its first column.
    return ascending.reverse();
}

TEST(JacobiEigen3, WorkedExampleAtEveryScale) {
    for (const double scale : {1.0, 1e-7}) {
        TVarianceMatrix3 m = make(2, 1, 2, 0, 0, 3);
        m *= scale;
        const TMatrix3x3 R = m.JacobiEigen3();
        // The diagonal now holds the eigenvalues in the order the rotation left them, 3, 1, 3, not
        // sorted. The block 2, 1, 2 gives 2 + 1 and 2 - 1, and the uncoupled 3 stays in place.
        EXPECT_NEAR(m.a00, 3 * scale, 1e-15 * scale);
        EXPECT_NEAR(m.a11, 1 * scale, 1e-15 * scale);
        EXPECT_NEAR(m.a22, 3 * scale, 1e-15 * scale);
        const double h = std::sqrt(0.5);
        const Eigen::Matrix3d expected =
            (Eigen::Matrix3d() << h, -h, 0, h, h, 0, 0, 0, 1).finished();
        EXPECT_LT((toEigen(R) - expected).cwiseAbs().maxCoeff(), 1e-15) << scale;
    }
}

TEST(JacobiEigen3, DiagonalMatrixIsLeftAlone) {
    TVarianceMatrix3 m = make(1, 0, 3, 0, 0, 2);
    const TVarianceMatrix3 before = m;
    EXPECT_EQ(toEigen(m.JacobiEigen3()), Eigen::Matrix3d::Identity());
    EXPECT_EQ(m, before);
}

TEST(JacobiEigen3, RandomCovariancesAtEverySize) {
    test::Random random(51);
    for (const double size : {1e-8, 1e-6, 1e-4, 1e-2, 1.0}) {
        for (int trial = 0; trial < 50; ++trial) {
            TVarianceMatrix3 m = randomCovariance(random, size);
            // Converted before the call, because JacobiEigen3 replaces the diagonal of m with the
            // eigenvalues.
            const Eigen::Matrix3d A = toEigen(m);
            const TMatrix3x3 R = m.JacobiEigen3();
            expectEigenvectors(A, toEigen(R), {m.a00, m.a11, m.a22}, "jacobi");
        }
    }
}

TEST(SymmetricEigen3, OrderedVectorsOfRandomAndRepeatedEigenvalues) {
    test::Random random(52);
    for (const double size : {1e-8, 1e-6, 1e-5, 1e-2, 1.0}) {
        for (int trial = 0; trial < 50; ++trial) {
            const TVarianceMatrix3 m = randomCovariance(random, size);
            const Eigen::Matrix3d A = toEigen(m);
            const Eigen::Matrix3d V = toEigen(m.SymmetricEigen3());
            expectEigenvectors(A, V, decreasingEigenvalues(A), "random");
            // The vectors form a left-handed set here, so using V as a rotation would mirror the
            // axes.
            EXPECT_NEAR(V.determinant(), -1.0, 1e-12);
        }
    }
    // Tilted matrices with a repeated eigenvalue, at several sizes.
    for (const double size : {1e-6, 1.0}) {
        // The lower block 2, 1, 2 gives 3 and 1, and a00 adds a second 1, so two of the vectors
        // may lie anywhere in a plane.
        TVarianceMatrix3 m = make(1, 0, 2, 0, 1, 2);
        m *= size;
        expectEigenvectors(toEigen(m), toEigen(m.SymmetricEigen3()),
                           Eigen::Vector3d(3, 1, 1) * size, "repeated");
        TVarianceMatrix3 tilted = make(2, 1, 2, 1, 1, 2); // eigenvalues 4, 1, 1
        tilted *= size;
        expectEigenvectors(toEigen(tilted), toEigen(tilted.SymmetricEigen3()),
                           Eigen::Vector3d(4, 1, 1) * size, "repeated");
    }
}

TEST(SymmetricEigen3, WorkedExampleAndItsSigns) {
    for (const double size : {1.0, 1e-6}) {
        TVarianceMatrix3 m = make(1, 0.1, 2, 0.2, 0.3, 2.5);
        m *= size;
        const Eigen::Matrix3d V = toEigen(m.SymmetricEigen3());
        EXPECT_NEAR(V(0, 0), 0.132639, 1e-6);
        EXPECT_NEAR(V(1, 0), 0.421256, 1e-6);
        EXPECT_NEAR(V(2, 0), 0.897190, 1e-6);
        EXPECT_GE(V(2, 2), 0.0);
        // With column 1 equal to column 0 cross column 2, the determinant comes out as -1.
        EXPECT_LT((V.col(1) - V.col(0).cross(V.col(2))).norm(), 1e-15);
        EXPECT_NEAR(V.determinant(), -1.0, 1e-14);
        const Eigen::Vector3d lambda = decreasingEigenvalues(toEigen(m));
        EXPECT_NEAR(lambda(0), 2.670426 * size, 1e-6 * size);
        EXPECT_NEAR(lambda(1), 1.859523 * size, 1e-6 * size);
        EXPECT_NEAR(lambda(2), 0.970051 * size, 1e-6 * size);
        expectEigenvectors(toEigen(m), V, lambda, "example");
    }
}

TEST(SymmetricEigen3, ClosedFormsForPlanarMatrices) {
    const TVarianceMatrix3 diagonal = make(1, 0, 3, 0, 0, 2);
    // The vectors follow the eigenvalues 3, 2, 1. This permutation has determinant +1, unlike the
    // coupled matrices in the other tests, so the handedness depends on the input.
    const Eigen::Matrix3d expected =
        (Eigen::Matrix3d() << 0, 0, 1, 1, 0, 0, 0, 1, 0).finished(); // columns e1, e2, e0
    EXPECT_EQ(toEigen(diagonal.SymmetricEigen3()), expected);

    const TVarianceMatrix3 planar = make(2, 1, 2, 0, 0, 0.5);
    expectEigenvectors(toEigen(planar), toEigen(planar.SymmetricEigen3()), {3, 1, 0.5}, "planar");
}

TEST(SymmetricEigen3, TinyCouplingsOfSmallCovariancesAreNotDropped) {
    // Elements near 1e-8, the covariance of a tenth of a millimetre in square metres, with
    // off-diagonal elements below 1e-12 that still turn the vectors by some 1e-4.
    const TVarianceMatrix3 cases[] = {
        make(2e-8, 1e-8, 2e-8, 9e-13, 9e-13, 3e-8),
        make(2e-8, 1e-8, 2e-8, 0, 9e-13, 3e-8),
        make(1e-8, 5e-13, 2e-8, 0, 0, 3e-8),
        make(1e-8, 5e-13, 2e-8, 9e-13, 0, 3e-8),
    };
    for (const TVarianceMatrix3& m : cases) {
        const Eigen::Matrix3d A = toEigen(m);
        // The limit is about 4e-20 here (1e-12 times a norm near 4e-8), so a dropped coupling of
        // 5e-13 would exceed it by far.
        expectEigenvectors(A, toEigen(m.SymmetricEigen3()), decreasingEigenvalues(A), "coupled");
    }
}

TEST(SymmetricEigen3Vector, VectorOfTheNearestEigenvalue) {
    const TVarianceMatrix3 m = make(1, 0, 2, 0, 1, 2); // eigenvalues 3, 1, 1
    const TCartesianVector3 v = m.SymmetricEigen3Vector(2.9);
    EXPECT_NEAR(v.x, 0.0, 1e-15);
    EXPECT_NEAR(v.y, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(v.z, std::sqrt(0.5), 1e-15);
    const Eigen::Matrix3d A = toEigen(m);
    // Eigenvalue 1 is nearest to all three values and is repeated, so the result is checked
    // through A e = e, unit length and the sign of z, not against fixed components.
    for (const double lambda : {0.0, 1.0, 1.2}) {
        const TCartesianVector3 u = m.SymmetricEigen3Vector(lambda);
        const Eigen::Vector3d e(u.x, u.y, u.z);
        EXPECT_LT((A * e - e).norm(), 1e-15) << lambda;
        EXPECT_NEAR(e.norm(), 1.0, 1e-15);
        EXPECT_GE(u.z, 0.0);
    }
}

TEST(InvertSymmetric3x3, ResultCodes) {
    TVarianceMatrix3 diagonal = make(4, 0, 2, 0, 0, 1);
    EXPECT_EQ(diagonal.InvertSymmetric3x3(), kInverted);
    EXPECT_EQ(diagonal, make(0.25, 0, 0.5, 0, 0, 1));

    TVarianceMatrix3 indefinite = make(1, 0, 1, 0, 0, -1);
    EXPECT_EQ(indefinite.InvertSymmetric3x3(), kNotPositiveDefinite);
    // This matrix is its own inverse. Comparing through Eigen accepts -0.0 for 0.0, which the
    // bitwise equality of TVarianceMatrix3 would not.
    EXPECT_EQ(toEigen(indefinite), toEigen(make(1, 0, 1, 0, 0, -1)));

    TVarianceMatrix3 zero;
    EXPECT_EQ(zero.InvertSymmetric3x3(), kSingular);
    EXPECT_EQ(zero, TVarianceMatrix3());

    // Eigenvalues 1, -5, -5: det and the inverse's diagonal are positive, a00 is not.
    TVarianceMatrix3 twoNegative = make(-3, 2, -3, 2, 2, -3);
    // The inverse is expected in place even though the result code is kNotPositiveDefinite, so
    // that code does not mean the matrix was left alone.
    const Eigen::Matrix3d inverse = toEigen(twoNegative).inverse();
    EXPECT_EQ(twoNegative.InvertSymmetric3x3(), kNotPositiveDefinite);
    EXPECT_LT((toEigen(twoNegative) - inverse).cwiseAbs().maxCoeff(), 1e-14);

    test::Random random(53);
    TVarianceMatrix3 covariance = randomCovariance(random, 1e-4);
    const Eigen::Matrix3d expected = toEigen(covariance).inverse();
    EXPECT_EQ(covariance.InvertSymmetric3x3(), kInverted);
    EXPECT_LT((toEigen(covariance) - expected).norm(), 1e-12 * expected.norm());
}

TEST(TVarianceMatrix3, ConstructionAndBitwiseEquality) {
    EXPECT_EQ(TVarianceMatrix3(TMatrix3x3(1)), make(2, 0, 2, 0, 0, 2));
    const TMatrix3x3 M(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // Building from a full matrix adds its transpose without halving: a01 = 2 + 4 = 6 and a00 = 1
    // + 1 = 2. Subtracting a full matrix below follows the same rule, giving 1 - 6 = -5 for a01.
    EXPECT_EQ(TVarianceMatrix3(M), make(2, 6, 10, 10, 14, 18));
    TVarianceMatrix3 sum = make(1, 1, 1, 1, 1, 1);
    sum -= M;
    EXPECT_EQ(sum, make(-1, -5, -9, -9, -13, -17));
    EXPECT_EQ(TVarianceMatrix3(TVector3(1, 2, 3)), make(1, 0, 4, 0, 0, 9));

    double storage[10] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4}; // order 4
    for (int k = 0; k < 6; ++k) {
        storage[k] = k + 10;
    }
    // The fourth column, 1 to 4, follows the packed 3x3 part, 10 to 15. Starting at index 1 picks
    // S11 = 12, S12 = 14, S22 = 15 and then S13, S23, S33 = 2, 3, 4.
    const TSymmetricMatrix S(4, storage);
    EXPECT_EQ(TVarianceMatrix3(S, 1), make(12, 14, 15, 2, 3, 4));

    EXPECT_NE(make(0.0, 0, 0, 0, 0, 0), make(-0.0, 0, 0, 0, 0, 0));
    // Going to a full matrix and back doubles the elements, since the transpose is added again.
    const TMatrix3x3 full(make(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(TVarianceMatrix3(full), make(2, 4, 6, 8, 10, 12));
}

} // namespace
} // namespace zem_math
