/*
 * Fixes how the tolerant scalar comparisons treat NaN and values right at their limits. The
 * default tolerance makes strict comparisons harder to satisfy and inclusive ones easier.
 */
#include <zemmath/foundation/scalar/tolerance.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

const double kNaN = std::nan("");

TEST(Tolerance, TreatsNaNAsTheTableSays) {
    // Two NaNs count as equal here, but not for isNearlyEqual below.
    EXPECT_TRUE(isEqual(kNaN, kNaN, 0.0));
    EXPECT_FALSE(isEqual(kNaN, 0.0, 1e300));
    EXPECT_FALSE(isEqual(0.0, kNaN, 1e300));
    EXPECT_FALSE(isZero(kNaN, 1.0));
    EXPECT_FALSE(isLess(kNaN, 1.0));
    EXPECT_FALSE(isGreaterOrEqual(kNaN, 1.0));
    EXPECT_FALSE(isAbsLessOrEqual(kNaN, 1.0));
    EXPECT_FALSE(isNearlyEqual(kNaN, kNaN, 1.0));
}

TEST(Tolerance, ComparisonsAllowTheirToleranceOnTheRightSide) {
    EXPECT_FALSE(isLess(-1e-13, 0.0));
    EXPECT_TRUE(isLess(-2e-12, 0.0));
    EXPECT_TRUE(isLessOrEqual(1e-13, 0.0));
    EXPECT_FALSE(isLessOrEqual(2e-12, 0.0));
    EXPECT_FALSE(isGreater(1e-13, 0.0));
    EXPECT_TRUE(isGreater(2e-12, 0.0));
    EXPECT_TRUE(isGreaterOrEqual(-1e-13, 0.0));
    EXPECT_TRUE(isEqual(1.0, 1.001, EPSILON_MM));
    EXPECT_TRUE(isZero(-1e-12));
    // A difference equal to the tolerance fails here, whereas isZero above accepts exactly 1e-12.
    EXPECT_FALSE(isNearlyEqual(0.0, 1e-4, 1e-4));
    EXPECT_TRUE(isNearlyEqual1e4(0.0, 0.9e-4));
    EXPECT_TRUE(isAbsLessOrEqual(-2.0, 2.0));
    EXPECT_EQ(minValue(1.0, kNaN), 1.0);
    // A NaN makes the comparison false, and the first argument is then returned, so the order of
    // arguments decides.
    EXPECT_TRUE(std::isnan(minValue(kNaN, 1.0)));
}

} // namespace
} // namespace zem_math
