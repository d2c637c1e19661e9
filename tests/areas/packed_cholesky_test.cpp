/*
 * Checks the in-place inversion of a symmetric positive definite matrix stored as a packed lower
 * triangle. Indices start at 1 and slot 0 is unused, so a matrix of order n takes n(n + 1) / 2 + 1
 * values. The helper at gives the slot of an element.
 */
#include <zemmath/areas/fits/packed_cholesky.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace zem_math {
namespace {

// Rows follow one another: (1, 1) is slot 1, (2, 1) slot 2, (2, 2) slot 3 and (3, 1) slot 4.
std::size_t at(int i, int j) { // 1-based, i >= j
    return static_cast<std::size_t>(i * (i - 1) / 2 + j);
}

TEST(invertCholesky, InvertsARandomPositiveDefiniteMatrixAndLeavesSlotZero) {
    test::Random random(71121);
    constexpr int n = 5;
    double b[n][n];
    for (auto& row : b) {
        for (double& value : row) {
            value = random.uniform(-2.0, 2.0);
        }
    }
    double a[n][n] = {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k) {
                a[i][j] += b[i][k] * b[j][k];
            }
        }
        // B times its transpose has no negative eigenvalue; adding 0.5 to the diagonal raises them
        // to at least 0.5, so the matrix is positive definite.
        a[i][i] += 0.5;
    }
    std::vector<double> packed(n * (n + 1) / 2 + 1, 0.0);
    packed[0] = 42.0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= i; ++j) {
            packed[at(i, j)] = a[i - 1][j - 1];
        }
    }
    ASSERT_EQ(invertCholesky(packed.data(), n, 1e-7), 1);
    EXPECT_EQ(packed[0], 42.0);
    // The inverse is symmetric and just its lower triangle is stored, so elements above the
    // diagonal are read with the indices swapped.
    const auto inverse = [&](int i, int j) { return i >= j ? packed[at(i, j)] : packed[at(j, i)]; };
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            double product = 0.0;
            for (int k = 1; k <= n; ++k) {
                product += a[i - 1][k - 1] * inverse(k, j);
            }
            EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-11) << i << ", " << j;
        }
    }
}

TEST(invertCholesky, RefusesZeroAndNegativePivotsAndDoesNothingBelowOrderOne) {
    double identity[] = {0.0, 1.0, 0.0, 1.0};
    ASSERT_EQ(invertCholesky(identity, 2, 1e-7), 1);
    EXPECT_EQ(identity[1], 1.0);
    EXPECT_EQ(identity[2], 0.0);
    EXPECT_EQ(identity[3], 1.0);

    // The first pivot is 1 and the second 1 - 1 * 1 = 0, which is refused.
    double singular[] = {0.0, 1.0, 1.0, 1.0}; // [[1, 1], [1, 1]]
    EXPECT_EQ(invertCholesky(singular, 2, 1e-7), 0);
    double negative[] = {0.0, -4.0};
    EXPECT_EQ(invertCholesky(negative, 1, 1e-7), 0);
    // Order 0 has no matrix elements, so slot 0 is the whole array and the call succeeds without
    // changing it.
    double untouched[] = {7.0};
    EXPECT_EQ(invertCholesky(untouched, 0, 1e-7), 1);
    EXPECT_EQ(untouched[0], 7.0);
}

} // namespace
} // namespace zem_math
