/*
 * Checks the in-place merging of positions and sigmas with weights of one over sigma squared,
 * where the first arguments receive the result. The second sigma array holds plan values only, so
 * height sigmas are derived from the plan.
 */
#include <zemmath/cogo/estimates/weighted_sigmas.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(WeightedSigmas, EqualSigmasAverage) {
    double x1[3] = {10.0, 20.0, 30.0};
    // The 99.0 must have no influence: the merged height sigma is still 0.01.
    double s1[3] = {0.01, 0.01, 99.0};
    const double x2[3] = {12.0, 24.0, 36.0};
    const double s2[2] = {0.01, 0.01};
    CovMeanWeighted(x1, s1, x2, s2);
    EXPECT_DOUBLE_EQ(x1[0], 11.0);
    EXPECT_DOUBLE_EQ(x1[1], 22.0);
    EXPECT_DOUBLE_EQ(x1[2], 33.0);
    EXPECT_DOUBLE_EQ(s1[0], 0.01 / std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(s1[1], 0.01 / std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(s1[2], 0.01);
}

TEST(WeightedSigmas, WeightsFollowTheVariances) {
    double x1[3] = {0.0, 0.0, 0.0};
    double s1[3] = {0.0, 0.03, 0.0};
    const double x2[3] = {10.0, 10.0, 10.0};
    const double s2[2] = {0.01, 0.04};
    CovMeanWeighted(x1, s1, x2, s2);
    // A zero sigma counts as 1e-8, so the first plan position stays almost exactly.
    EXPECT_NEAR(x1[0], 10.0 * 1e-16 / (1e-4 + 1e-16), 1e-18);
    EXPECT_NEAR(s1[0], 1e-8, 1e-20);
    // Heights 3 and 4: weights 16 : 9.
    EXPECT_DOUBLE_EQ(x1[2], 10.0 * 9.0 / 25.0);
    // 0.03 * 0.04 / 0.05 = 0.024.
    EXPECT_DOUBLE_EQ(s1[1], 0.024);

    double sigmas[3] = {0.03, 0.03, 0.0};
    const double other[2] = {0.04, 0.04};
    CovSigmaWeighted(sigmas, other);
    EXPECT_DOUBLE_EQ(sigmas[0], 0.024);
    EXPECT_DOUBLE_EQ(sigmas[2], 0.024 * std::sqrt(2.0));

    float f1[4] = {0.03f, 0.0f, 1.0f, 0.5f};
    const float f2[4] = {0.04f, 1.0f, 1.0f, 0.0f};
    EXPECT_EQ(CovMeanFloat(f1, f2), 1);
    EXPECT_NEAR(f1[0], 0.024f, 1e-8f);
    // The zero sigma counts as 1e-8 here too.
    EXPECT_NEAR(f1[1], 1e-8f, 1e-14f);
    EXPECT_FLOAT_EQ(f1[2], std::sqrt(0.5f));
}

} // namespace
} // namespace zem_math
