#include <zemmath/survey/statistics/f_test.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <gtest/gtest.h>

namespace zem_math {
namespace {

int tabulatedDof(int index) {
    return index < 20 ? index + 1 : 30 + 10 * (index - 20);
}

TEST(FTableIndex, LargestTabulatedNotAbove) {
    const int cases[][2] = {{1, 0},   {20, 19}, {21, 19},  {29, 19},  {30, 20},
                            {39, 20}, {40, 21}, {150, 32}, {151, 32}, {100000, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(fTableIndex(c[0]), c[1]) << c[0];
    }
}

TEST(GetFCritical, TableHoldsTheRoundedQuantiles) {
    const double probabilities[] = {0.68, 0.95, 0.99};
    for (int level = 0; level < 3; ++level) {
        for (int row = 0; row < kFTableSize; ++row) {
            for (int column = 0; column < kFTableSize; ++column) {
                const int numerator = tabulatedDof(column);
                const int denominator = tabulatedDof(row);
                double value = 0.0;
                ASSERT_TRUE(getFCritical(value, numerator, denominator, level));
                const double exact = boost::math::quantile(
                    boost::math::fisher_f(numerator, denominator), probabilities[level]);
                // Two decimals, stored as a float.
                ASSERT_NEAR(value, exact, 0.005 + exact * 1e-7)
                    << level << ": " << numerator << " over " << denominator;
            }
        }
    }
}

TEST(GetFCritical, TellingEntriesAndFailures) {
    double value = -1.0;
    ASSERT_TRUE(getFCritical(value, 1, 1, 1));
    EXPECT_EQ(value, static_cast<double>(161.45f));
    ASSERT_TRUE(getFCritical(value, 150, 10, 2));
    EXPECT_EQ(value, static_cast<double>(3.98f));
    ASSERT_TRUE(getFCritical(value, 1, 10000, 0));
    EXPECT_EQ(value, 1.0);
    value = -1.0;
    EXPECT_FALSE(getFCritical(value, 1, 1, 3));
    EXPECT_FALSE(getFCritical(value, 1, 1, -1));
    EXPECT_FALSE(getFCritical(value, 0, 5, 1));
    EXPECT_FALSE(getFCritical(value, 5, 0, 1));
    EXPECT_EQ(value, -1.0);
}

TEST(RatioTestVariances, LargerOverSmaller) {
    // 4.96 is the critical value for 1 over 10 degrees of freedom; the larger variance brings
    // its own degrees of freedom to the numerator.
    EXPECT_TRUE(ratioTestVariances(4.9, 1.0, 1, 10, 1));
    EXPECT_FALSE(ratioTestVariances(5.0, 1.0, 1, 10, 1));
    EXPECT_TRUE(ratioTestVariances(1.0, 4.9, 10, 1, 1));
    EXPECT_FALSE(ratioTestVariances(1.0, 5.0, 10, 1, 1));
    EXPECT_TRUE(ratioTestVariances(2.0, 2.0, 5, 7, 1));
    // Equal variances put the second's degrees of freedom over the first's; for 1 over 70 the
    // table value is 1.0, so they do not pass.
    EXPECT_FALSE(ratioTestVariances(2.0, 2.0, 70, 1, 0));
    EXPECT_TRUE(ratioTestVariances(2.0, 2.0, 1, 70, 0));
    EXPECT_FALSE(ratioTestVariances(2.0, 1.0, 5, 7, 3));
}

} // namespace
} // namespace zem_math
