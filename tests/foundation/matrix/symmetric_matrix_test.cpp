/*
 * A packed symmetric matrix is tested for its element positions, its adjustable order, its
 * products and its block updates. The active order can shrink below the order the storage was made
 * for, and scaling follows the active order while copying takes the whole storage. Products are
 * compared exactly with Eigen, and block results with hand-worked values that build up in one
 * matrix.
 */
#include <zemmath/foundation/matrix/dense_matrix.h>
#include <zemmath/foundation/matrix/symmetric_matrix.h>

#include <tests/foundation/matrix/eigen_oracle.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::Dense;

TEST(TSymmetricMatrix, PackedPositionsAndOrders) {
    EXPECT_EQ(TSymmetricMatrix::IndexOf(1, 2), 4);
    EXPECT_EQ(TSymmetricMatrix::IndexOf(2, 1), 4);
    EXPECT_EQ(TSymmetricMatrix::PackedSize(4), 10);
    TSymmetricMatrix S(4);
    S.SetOrder(2);
    EXPECT_EQ(S.PackedSize(), 3);
    S.SetOrder(5);
    EXPECT_EQ(S.order, 2) << "above the storage's order: refused";
    // Writes all ten elements although the order is 2, because the storage still has room for
    // order 4.
    for (int k = 0; k < 10; ++k) {
        S[k] = 1.0;
    }
    // Order 2 covers elements 0 to 2, so element 3 keeps its 1.0.
    S *= 3.0;
    S.ResetOrder();
    EXPECT_EQ(S[2], 3.0);
    EXPECT_EQ(S[3], 1.0) << "only the active elements were scaled";
    EXPECT_EQ(S.GetMaxOrder(), 4);

    TSymmetricMatrix copy(S);
    copy.SetOrder(1);
    // Starts with room for one element, so the assignment must also enlarge the storage to order
    // 4.
    TSymmetricMatrix assigned(1);
    assigned = copy;
    EXPECT_EQ(assigned.order, 1);
    EXPECT_EQ(assigned.maxOrder, 4);
    EXPECT_EQ(assigned[9], 1.0) << "the whole storage is copied";
    EXPECT_EQ(assigned.owns, 1u);
}

TEST(TSymmetricMatrix, ProductsAgainstEigen) {
    test::Random random(71);
    const Dense S = test::symmetricSmallIntegers(random, 4);
    TSymmetricMatrix packed(4);
    test::fromEigen(S, packed);

    const Eigen::Vector4d x(1, -2, 3, 5);
    Eigen::Vector4d y;
    packed.Multiply(x.data(), y.data());
    EXPECT_EQ(y, S * x);

    TMatrix B(4, 3);
    test::fromEigen(test::smallIntegers(random, 4, 3), B);
    TMatrix R(6, 2); // reshaped to 4 x 3
    packed.Multiply(B, R);
    EXPECT_EQ(test::toEigen(R), S * test::toEigen(B));

    TMatrix A(2, 4);
    test::fromEigen(test::smallIntegers(random, 2, 4), A);
    TSymmetricMatrix absorbed(2);
    // A leftover value that the product must replace, not add to.
    absorbed[1] = 99.0;
    packed.AbsorbProduct(A.data, absorbed);
    const Dense expected = test::toEigen(A) * S * test::toEigen(A).transpose();
    EXPECT_EQ(test::toEigen(absorbed), expected);
}

TEST(TSymmetricMatrix, BlockOperations) {
    TSymmetricMatrix S(4);
    double block[6] = {1, 2, 3, 4, 5, 6}; // 2 x 3, column storage
    // By columns, 1 goes to (0, 1), 2 to (1, 1) and 6 to (1, 3).
    S.BlockOp(0, 1, 2, 3, '=', block);
    EXPECT_EQ(S[TSymmetricMatrix::IndexOf(0, 1)], 1.0);
    EXPECT_EQ(S[TSymmetricMatrix::IndexOf(1, 3)], 6.0);
    TMatrix out(2, 3);
    S.BlockOp(0, 1, '>', out);
    EXPECT_EQ(out[5], 6.0);
    EXPECT_EQ(out[1], 2.0) << "(1, 1)";

    TSymmetricMatrix diagonal(3);
    for (int k = 0; k < 6; ++k) {
        diagonal[k] = k + 1;
    }
    // Adds packed 1 to 6 from (1, 1) on: (1, 1) becomes 2 + 1 = 3 and (1, 3) becomes 6 + 4 = 10.
    S.DiagonalBlockOp(1, '+', diagonal);
    EXPECT_EQ(S[TSymmetricMatrix::IndexOf(1, 1)], 3.0);
    EXPECT_EQ(S[TSymmetricMatrix::IndexOf(3, 3)], 6.0);
    // Clears rows and columns 0 to 2; (1, 3) lies in column 3 and keeps its 10.
    S.DiagonalBlockOp3x3(0, '0', diagonal.data);
    EXPECT_EQ(S[TSymmetricMatrix::IndexOf(1, 1)], 0.0);
    EXPECT_EQ(S[TSymmetricMatrix::IndexOf(1, 3)], 6.0 + 4.0);
    double nine[9] = {};
    // Rows and columns 1 to 3 are covered here, so (1, 3) is finally cleared too.
    S.BlockOp3x3(1, 1, '=', nine);
    EXPECT_EQ(S[TSymmetricMatrix::IndexOf(1, 3)], 0.0);
}

} // namespace
} // namespace zem_math
