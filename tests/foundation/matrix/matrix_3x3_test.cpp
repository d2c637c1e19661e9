/*
 * Fixed-size 3x3 and 2x2 matrices are built from Eigen data, run through their constructors and
 * operators, and mapped back for comparison. Integer inputs let most products be compared exactly,
 * while inverses get a small tolerance. The remaining cases pin down conventions: column storage,
 * the operation codes of the copying constructor, the zero result for singular input, and the
 * meaning of a single integer argument.
 */
#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/matrix_2x2.h>
#include <zemmath/foundation/matrix/matrix_3x3.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>
#include <zemmath/foundation/matrix/variance_matrix3.h>

#include <tests/foundation/matrix/eigen_oracle.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

// The map reads the nine values column by column, Eigen's default order, and returning by value
// copies them, so a temporary argument is fine.
Eigen::Matrix3d toEigen(const TMatrix3x3& M) {
    return Eigen::Map<const Eigen::Matrix3d>(M.values);
}

Eigen::Matrix2d toEigen(const TMatrix2x2& M) {
    return Eigen::Map<const Eigen::Matrix2d>(M.values);
}

TMatrix3x3 fromEigen(const Eigen::Matrix3d& M) {
    TMatrix3x3 result;
    // Assigning through the map writes all nine values straight into result.
    Eigen::Map<Eigen::Matrix3d>(result.values) = M;
    return result;
}

// A `char` holding the inverse character reads 255 where `char` is unsigned and -1 where it is
// signed; the constructors take both.
const char kInverseAsChar = static_cast<char>(255);

TEST(TMatrix3x3, TransposeInverseAndDeterminantAgainstEigen) {
    test::Random random(61);
    const Eigen::Matrix3d A = test::smallIntegers(random, 3, 3) + 9.0 * Eigen::Matrix3d::Identity();
    const TMatrix3x3 M = fromEigen(A);
    EXPECT_EQ(toEigen(TMatrix3x3(M, 't')), A.transpose());
    EXPECT_DOUBLE_EQ(M.Determinant(), A.determinant());
    // The last code arrives as 255 or -1 depending on the signedness of char, and both must select
    // the inverse.
    for (const int op : {kMatrixInverse, -1, int{kInverseAsChar}}) {
        EXPECT_LT((toEigen(TMatrix3x3(M, op)) - A.inverse()).cwiseAbs().maxCoeff(), 1e-15) << op;
    }
    // An operation code the constructor does not know yields the zero matrix, not a plain copy.
    EXPECT_EQ(toEigen(TMatrix3x3(M, 'x')), Eigen::Matrix3d::Zero());

    // The integer constructor gives the identity, so small is 1e-5 on the diagonal and its
    // determinant is 1e-5 cubed. An inverse exists mathematically, but the result is zero.
    TMatrix3x3 small(1);
    small *= 1e-5;
    EXPECT_EQ(toEigen(TMatrix3x3(small, kMatrixInverse)), Eigen::Matrix3d::Zero())
        << "|det| = 1e-15 counts as singular";
}

TEST(TMatrix3x3, ProductsAndPropagation) {
    test::Random random(62);
    const Eigen::Matrix3d A = test::smallIntegers(random, 3, 3);
    const Eigen::Matrix3d B = test::smallIntegers(random, 3, 3);
    EXPECT_EQ(toEigen(fromEigen(A) * fromEigen(B)), A * B);
    const TCartesianVector3 v(1.0, -2.0, 4.0);
    const TCartesianVector3 Av = fromEigen(A) * v;
    const TVector3 Av2 = fromEigen(A) * TVector3(1.0, -2.0, 4.0);
    const Eigen::Vector3d expected = A * Eigen::Vector3d(1.0, -2.0, 4.0);
    EXPECT_EQ(Eigen::Vector3d(Av.x, Av.y, Av.z), expected);
    EXPECT_EQ(Eigen::Vector3d(Av2.at(0), Av2.at(1), Av2.at(2)), expected);

    TVarianceMatrix3 V;
    V.a00 = 4;
    V.a01 = 1;
    V.a11 = 3;
    V.a02 = -2;
    V.a12 = 1;
    V.a22 = 5;
    const Eigen::Matrix3d full = toEigen(TMatrix3x3(V));
    // Calling a matrix with a variance matrix forms A V transpose(A). The outer constructor then
    // expands the symmetric result to nine elements for the comparison.
    const Eigen::Matrix3d propagated = toEigen(TMatrix3x3(fromEigen(A)(V)));
    EXPECT_EQ(propagated, A * full * A.transpose());

    // Element (i, j) of the two-vector constructor is v(i) times w(j): (1, 2) is -2 * 7 = -14.
    const Eigen::Matrix3d outer = toEigen(TMatrix3x3(v, TCartesianVector3(3, 5, 7)));
    EXPECT_EQ(outer, Eigen::Vector3d(1, -2, 4) * Eigen::RowVector3d(3, 5, 7));
}

TEST(TMatrix3x3, IntegersBlocksAndRows) {
    EXPECT_EQ(toEigen(TMatrix3x3(0)), Eigen::Matrix3d::Zero());
    EXPECT_EQ(toEigen(TMatrix3x3(2)), 2.0 * Eigen::Matrix3d::Identity());
    // The nine arguments fill columns, so 1, 2, 3 is the first column and row 1 reads 2, 5, 8.
    TMatrix3x3 M(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(M.GetRow(1), TCartesianVector3(2, 5, 8));
    EXPECT_EQ(M.Column(2)[0], 7.0);
    M.ZeroRow(0);
    EXPECT_EQ(M.GetRow(0), TCartesianVector3());

    double storage[20];
    for (int k = 0; k < 20; ++k) {
        storage[k] = k;
    }
    // With four rows, element (i, j) is storage[4 * j + i]. Row 0 of the block at (1, 2) is
    // therefore 4 * 2 + 1 = 9, then 13 and 17.
    const TMatrix dense(storage, 4, 5);
    EXPECT_EQ(TMatrix3x3(dense, 1, 2).GetRow(0), TCartesianVector3(9, 13, 17));
    // The same numbers now serve as a packed upper triangle, where (i, j) with i <= j sits at j *
    // (j + 1) / 2 + i: (1, 3) is 6 + 1 = 7.
    const TSymmetricMatrix packed(5, storage);
    // Row 1 of the block at (1, 1): elements (1, 1), (1, 2), (1, 3).
    EXPECT_EQ(TMatrix3x3(packed, 1, 1).GetRow(0), TCartesianVector3(2, 4, 7));
}

TEST(TMatrix2x2, ArithmeticInverseAndIntegers) {
    const TMatrix2x2 M(4, 1, 2, 3); // [[4, 2], [1, 3]]
    Eigen::Matrix2d A;
    A << 4, 2, 1, 3;
    EXPECT_EQ(toEigen(M), A);
    EXPECT_EQ(M.Determinant(), 10.0);
    EXPECT_EQ(toEigen(TMatrix2x2(M, 't')), A.transpose());
    for (const int op : {kMatrixInverse, -1, int{kInverseAsChar}}) {
        EXPECT_LT((toEigen(TMatrix2x2(M, op)) - A.inverse()).cwiseAbs().maxCoeff(), 1e-16) << op;
    }
    EXPECT_EQ(toEigen(TMatrix2x2(TMatrix2x2(1, 2, 2, 4), kMatrixInverse)), Eigen::Matrix2d::Zero());
    // Here the integer 7 gives zero, unlike the 3x3 class, where 2 gives twice the identity.
    EXPECT_EQ(toEigen(TMatrix2x2(7)), Eigen::Matrix2d::Zero());
    EXPECT_EQ(toEigen(M * M), A * A);
    const TVector2 Mv = M * TVector2(1, -1);
    EXPECT_EQ(Mv, TVector2(2, -2));
    EXPECT_EQ(M.GetRow(1), TVector2(1, 3));
    TMatrix2x2 sum = M;
    sum += M;
    sum /= 2.0;
    sum -= M;
    EXPECT_EQ(toEigen(sum), Eigen::Matrix2d::Zero());
}

} // namespace
} // namespace zem_math
