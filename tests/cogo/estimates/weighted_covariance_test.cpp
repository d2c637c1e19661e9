/*
 * Checks the inversion of packed symmetric 3x3 matrices and the merging of two positions weighted
 * by their inverse covariances. The functions work in place: a merge overwrites the second
 * covariance and position, so the tests keep copies of the starting values wherever they need them
 * later. Small hand-computed cases come first, then refused input, then random positions compared
 * with 50-digit arithmetic.
 */
#include <zemmath/cogo/estimates/weighted_covariance.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <array>

namespace zem_math {
namespace {

using Exact = boost::multiprecision::cpp_bin_float_50;
using Symmetric = std::array<double, 6>;
using Vector = std::array<double, 3>;

// The six values are the lower triangle row by row: (0,0), (1,0), (1,1), (2,0), (2,1), (2,2). The
// diagonal therefore sits at indices 0, 2 and 5.
const Symmetric kIdentity{1.0, 0.0, 1.0, 0.0, 0.0, 1.0};

TEST(WeightedCovariance, InvertsSymmetricMatrices) {
    Symmetric m = kIdentity;
    ASSERT_TRUE(invertSymmetric3(m.data()));
    EXPECT_EQ(m, kIdentity);
    // [[2, 1, 0], [1, 2, 1], [0, 1, 2]] has the inverse [[3, -2, 1], [-2, 4, -2], [1, -2, 3]] / 4.
    m = {2.0, 1.0, 2.0, 0.0, 1.0, 2.0};
    ASSERT_TRUE(invertSymmetric3(m.data()));
    const Symmetric inverse{0.75, -0.5, 1.0, 0.25, -0.5, 0.75};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(m[i], inverse[i], 1e-15);
    }
    // The determinant is 1e-21. An inverse with 1e7 on the diagonal exists, yet the function
    // refuses the matrix and must leave it unwritten.
    Symmetric tiny{1e-7, 0.0, 1e-7, 0.0, 0.0, 1e-7};
    const Symmetric before = tiny;
    EXPECT_FALSE(invertSymmetric3(tiny.data()));
    EXPECT_EQ(tiny, before);

    Vector v{1.0, 2.0, 3.0};
    // The product replaces v; its second row is 1 * 1 + 2 * 2 + 1 * 3 = 8.
    multiplySymmetric3(Symmetric{2.0, 1.0, 2.0, 0.0, 1.0, 2.0}.data(), v.data());
    EXPECT_EQ(v, (Vector{4.0, 8.0, 8.0}));
}

TEST(WeightedCovariance, EqualWeightsAverage) {
    const Vector x1{10.0, 20.0, 30.0};
    Symmetric c2 = kIdentity;
    Vector x2{12.0, 24.0, 36.0};
    ASSERT_TRUE(weightedCombine3(kIdentity.data(), x1.data(), c2.data(), x2.data()));
    EXPECT_DOUBLE_EQ(x2[0], 11.0);
    EXPECT_DOUBLE_EQ(x2[1], 22.0);
    EXPECT_DOUBLE_EQ(x2[2], 33.0);
    // Two unit variances merge to 1 / (1 + 1) = 0.5.
    EXPECT_DOUBLE_EQ(c2[0], 0.5);
    EXPECT_DOUBLE_EQ(c2[5], 0.5);
    EXPECT_EQ(c2[1], 0.0);
}

TEST(WeightedCovariance, FailuresWriteNothing) {
    const Vector x1{1.0, 2.0, 3.0};
    // The upper left 2x2 block is all ones, so the determinant is 0.
    const Symmetric singular{1.0, 1.0, 1.0, 0.0, 0.0, 1.0};
    // The last inversion fails for the sum of two large covariances' weights.
    const Symmetric large{1e7, 0.0, 1e7, 0.0, 0.0, 1e7};
    // The pairs fail at the first, the second and the last inversion. In the third, the weights of
    // 1e-7 add up to 2e-7, which gives a determinant of 8e-21.
    for (const auto& [c1, c2Start] : {std::pair{singular, kIdentity},
                                      std::pair{kIdentity, singular}, std::pair{large, large}}) {
        Symmetric c2 = c2Start;
        Vector x2{4.0, 5.0, 6.0};
        EXPECT_FALSE(weightedCombine3(c1.data(), x1.data(), c2.data(), x2.data()));
        EXPECT_EQ(c2, c2Start);
        EXPECT_EQ(x2, (Vector{4.0, 5.0, 6.0}));
        EXPECT_FALSE(weightedCombineInverse3(c1.data(), c2.data()));
        EXPECT_EQ(c2, c2Start);
    }
}

/// The merged position (C1^-1 + C2^-1)^-1 (C1^-1 x1 + C2^-1 x2) of diagonal covariances, exactly.
Exact mergedCoordinate(double v1, double x1, double v2, double x2) {
    // Converting before the division matters: a quotient taken in double would already be rounded.
    const Exact w1 = 1 / Exact(v1);
    const Exact w2 = 1 / Exact(v2);
    return (w1 * x1 + w2 * x2) / (w1 + w2);
}

TEST(WeightedCovariance, PositionAtGridMatchesExactArithmetic) {
    test::Random random(117);
    for (const double ratio : {100.0, 1000.0}) {
        for (int trial = 0; trial < 200; ++trial) {
            // Sigmas along the axes that differ by up to `ratio`.
            const double s1 = 0.001 * ratio;
            const Vector sigma1{0.01, random.uniform(0.01, s1), random.uniform(0.01, s1)};
            const Vector sigma2{random.uniform(0.01, s1), 0.01, random.uniform(0.01, s1)};
            const Vector x1{test::kGridNorth + random.uniform(-1.0, 1.0),
                            test::kGridEast + random.uniform(-1.0, 1.0),
                            random.uniform(0.0, 500.0)};
            Vector x2{x1[0] + random.uniform(-0.1, 0.1), x1[1] + random.uniform(-0.1, 0.1),
                      x1[2] + random.uniform(-0.1, 0.1)};
            // The merge overwrites x2 and c2, so the exact reference needs these copies.
            const Vector x2Start = x2;
            const Symmetric c1{sigma1[0] * sigma1[0], 0.0, sigma1[1] * sigma1[1], 0.0, 0.0,
                               sigma1[2] * sigma1[2]};
            Symmetric c2{sigma2[0] * sigma2[0], 0.0, sigma2[1] * sigma2[1], 0.0, 0.0,
                         sigma2[2] * sigma2[2]};
            const Symmetric c2Start = c2;
            ASSERT_TRUE(weightedCombine3(c1.data(), x1.data(), c2.data(), x2.data()));
            const double allowed = ratio <= 100.0 ? 1e-9 : 1e-6;
            for (const int i : {0, 1, 2}) {
                // Maps axes 0, 1, 2 to the packed diagonal 0, 2, 5. With zero covariances between
                // the axes, each coordinate can be checked by itself.
                const int diagonal = i == 0 ? 0 : i == 1 ? 2 : 5;
                const Exact expected =
                    mergedCoordinate(c1[diagonal], x1[i], c2Start[diagonal], x2Start[i]);
                EXPECT_NEAR(x2[i], static_cast<double>(expected), allowed) << ratio;
            }
        }
    }
}

} // namespace
} // namespace zem_math
