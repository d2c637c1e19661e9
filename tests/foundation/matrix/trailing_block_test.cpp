#include <zemmath/foundation/matrix/trailing_block.h>

#include <tests/foundation/matrix/eigen_oracle.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::Dense;
using test::packed;

TEST(TransformTrailingBlock, MatchesTheClosedForm) {
    test::Random random(41);
    for (const int k : {1, 2, 3}) {
        const int n = 7;
        const int m = n - k;
        // A weak coupling keeps P = A B moderate: B' = A' P and transpose(P) A' P cancel to small
        // values, and the error of A' grows by |P| and |P|^2 in them, in any evaluation.
        Dense N = test::positiveDefinite(random, n, 50.0, 1.0);
        N.topRightCorner(m, k) *= 0.02;
        N.bottomLeftCorner(k, m) *= 0.02;
        // The closed form in long double, so that its own rounding does not count.
        using Long = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;
        const Long NL = N.cast<long double>();
        const Long A = NL.topLeftCorner(m, m);
        const Long B = NL.topRightCorner(m, k);
        const Long P = A * B;
        const Long W = (Long::Identity(k, k) + P.transpose() * P).inverse();
        const Long F = Long::Identity(m, m) - P * W * P.transpose();
        const Long A2 = F * A * F;
        Long expectedLong(n, n);
        expectedLong.topLeftCorner(m, m) = A2;
        expectedLong.topRightCorner(m, k) = A2 * P;
        expectedLong.bottomLeftCorner(k, m) = (A2 * P).transpose();
        expectedLong.bottomRightCorner(k, k) = P.transpose() * A2 * P;
        const Dense expected = expectedLong.cast<double>();

        TSymmetricMatrix S = packed(N);
        ASSERT_EQ(TransformTrailingBlock(S, k), 0);
        EXPECT_EQ(S.order, n);
        EXPECT_LT((test::toEigen(S) - expected).cwiseAbs().maxCoeff(),
                  1e-12 * expected.cwiseAbs().maxCoeff())
            << "k = " << k;
    }
}

TEST(TransformTrailingBlock, EdgesOfItsDomain) {
    test::Random random(42);
    Dense N = test::positiveDefinite(random, 5, 10.0, 1.0);
    TSymmetricMatrix none = packed(N);
    EXPECT_EQ(TransformTrailingBlock(none, 0), 0);
    EXPECT_EQ(test::toEigen(none), N);

    TSymmetricMatrix whole = packed(N);
    EXPECT_EQ(TransformTrailingBlock(whole, 5), -1);
    EXPECT_EQ(test::toEigen(whole), N);

    // Without coupling only the trailing block changes, to 0.
    N.topRightCorner(3, 2).setZero();
    N.bottomLeftCorner(2, 3).setZero();
    TSymmetricMatrix uncoupled = packed(N);
    ASSERT_EQ(TransformTrailingBlock(uncoupled, 2), 0);
    Dense expected = N;
    expected.bottomRightCorner(2, 2).setZero();
    EXPECT_EQ(test::toEigen(uncoupled), expected);
}

} // namespace
} // namespace zem_math
