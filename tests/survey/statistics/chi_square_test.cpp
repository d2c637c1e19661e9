/*
 * Checks the two-sided and one-sided chi-square bounds against quantiles that Boost computes at
 * run time. Up to 30 degrees of freedom the results are rounded table values, so they are compared
 * within a rounding tolerance or with exact float literals; from 31 up they are approximations,
 * compared by ratio. The two-sided function hands back its bounds through reference arguments,
 * which the table tests preset to -1 so that an unwritten bound fails.
 */
#include <zemmath/survey/statistics/chi_square.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

double quantile(int n, double probability) {
    return boost::math::quantile(boost::math::chi_squared(n), probability);
}

/// Whether a tabulated value is the exact one rounded to two decimals, or below 1 to three
/// significant digits.
void expectRounded(float tabulated, double exact) {
    // The branch is at 0.995, not 1, because from there on two decimals already round to 1.00.
    // Below it half a unit of the third digit is taken relative to the value: 0.0506 may differ by
    // about 0.00025. The small added terms absorb the float storage.
    if (exact >= 0.995) {
        EXPECT_NEAR(tabulated, exact, 0.005 + 1e-5);
    } else {
        EXPECT_NEAR(tabulated, exact, 0.005 * exact + 1e-7);
    }
}

TEST(ChiSquareTwoSided, TableHoldsTheRoundedQuantiles) {
    const int levels[] = {68, 95, 99};
    // Runs parallel to the levels. Each tail is what is cut off at one end, half of what the level
    // leaves out: (1 - 0.95) / 2 = 0.025.
    const double tails[] = {0.16, 0.025, 0.005};
    for (int i = 0; i < 3; ++i) {
        // For one degree of freedom the printed tables give fewer digits below: 0.041, 0.001, 0.0.
        for (int n = 1; n <= 30; ++n) {
            SCOPED_TRACE(testing::Message() << levels[i] << " percent, n = " << n);
            float lower = -1.0f;
            float upper = -1.0f;
            ChiSquareTwoSided(levels[i], n, lower, upper);
            if (n > 1) {
                expectRounded(lower, quantile(n, tails[i]));
            }
            expectRounded(upper, quantile(n, 1.0 - tails[i]));
        }
    }
}

TEST(ChiSquareTwoSided, TellingRows) {
    struct Row {
        int level;
        int n;
        float lower;
        float upper;
    };
    // The last row pins the fallback inside the table: the unlisted level 90 gets the 95 percent
    // bounds, 16.79 and 46.98.
    const Row rows[] = {
        {68, 1, 0.041f, 1.97f},   {68, 2, 0.35f, 3.67f},    {68, 30, 22.38f, 37.61f},
        {95, 1, 0.001f, 5.02f},   {95, 2, 0.0506f, 7.38f},  {95, 30, 16.79f, 46.98f},
        {99, 1, 0.0f, 7.88f},     {99, 2, 0.01f, 10.6f},    {99, 17, 5.7f, 35.72f},
        {99, 30, 13.79f, 53.67f}, {90, 30, 16.79f, 46.98f},
    };
    for (const Row& row : rows) {
        float lower = -1.0f;
        float upper = -1.0f;
        ChiSquareTwoSided(row.level, row.n, lower, upper);
        EXPECT_EQ(lower, row.lower) << row.level << " " << row.n;
        EXPECT_EQ(upper, row.upper) << row.level << " " << row.n;
    }
    float lower = -1.0f;
    float upper = -1.0f;
    ChiSquareTwoSided(95, 0, lower, upper);
    EXPECT_EQ(lower, 0.0f);
    EXPECT_EQ(upper, 0.0f);
}

TEST(ChiSquareTwoSided, WilsonHilfertyAboveTheTable) {
    struct Level {
        int level;
        double tail;
    };
    // An unlisted level such as 90 takes the 68 percent bounds here.
    const Level levels[] = {{95, 0.025}, {99, 0.005}, {68, 0.16}, {90, 0.16}};
    for (const Level& level : levels) {
        // Steps by one up to 100, close to where the table ends, then by 97 to reach large n
        // cheaply.
        for (int n = 31; n <= 5000; n += (n < 100 ? 1 : 97)) {
            float lower = 0.0f;
            float upper = 0.0f;
            ChiSquareTwoSided(level.level, n, lower, upper);
            ASSERT_NEAR(upper / quantile(n, 1.0 - level.tail), 1.0, 0.002)
                << level.level << " " << n;
            ASSERT_NEAR(lower / quantile(n, level.tail), 1.0, 0.005) << level.level << " " << n;
        }
    }
}

TEST(ChiSquareOneSided, TableAndApproximation) {
    EXPECT_EQ(ChiSquareOneSided(95, 1), 3.84f);
    EXPECT_EQ(ChiSquareOneSided(99, 2), 9.21f);
    EXPECT_EQ(ChiSquareOneSided(99, 30), 50.89f);
    // An unlisted level takes the 95 percent value: 43.77 is the 0.95 quantile for 30 degrees of
    // freedom.
    EXPECT_EQ(ChiSquareOneSided(42, 30), 43.77f);
    for (int n = 1; n <= 30; ++n) {
        expectRounded(ChiSquareOneSided(95, n), quantile(n, 0.95));
        expectRounded(ChiSquareOneSided(99, n), quantile(n, 0.99));
    }
    for (int n = 31; n <= 5000; n += 53) {
        EXPECT_NEAR(ChiSquareOneSided(95, n) / quantile(n, 0.95), 1.0, 0.002) << n;
        EXPECT_NEAR(ChiSquareOneSided(99, n) / quantile(n, 0.99), 1.0, 0.002) << n;
    }
}

// Fewer than one degree of freedom has no table entry.
TEST(ChiSquareOneSided, NoDegreesOfFreedomGiveZero) {
    EXPECT_EQ(ChiSquareOneSided(95, 0), 0.0f);
    EXPECT_EQ(ChiSquareOneSided(99, -3), 0.0f);
}

} // namespace
} // namespace zem_math
