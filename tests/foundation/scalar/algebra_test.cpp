#include <zemmath/foundation/scalar/algebra.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(InterpolateLinear, FollowsTheLineAndFallsBackToTheFirstValue) {
    double out = 0.0;
    InterpolateLinear(10.0, 2.0, 20.0, 4.0, 5.0, out);
    EXPECT_EQ(out, 25.0);
    InterpolateLinear(10.0, 2.0, 20.0, 2.0, 7.0, out);
    EXPECT_EQ(out, 10.0);
    InterpolateLinear(10.0, 2.0, 10.0 + 1e-13, 3.0, 7.0, out);
    EXPECT_EQ(out, 10.0);
    interpolateValue(out, 2.0, 6.0, 1.5);
    EXPECT_EQ(out, 8.0);
}

TEST(GetIntersectionOfLines, CrossesOrLeavesTheOutputsForParallelLines) {
    double a = 0.0, b = 0.0, c = 0.0;
    DefineLineByPoints(1.0, 2.0, 4.0, 6.0, a, b, c);
    EXPECT_EQ(a * 4.0 + b * 6.0, c);

    double x = 0.0, y = 0.0;
    ASSERT_TRUE(GetIntersectionOfLines(1.0, 1.0, 2.0, 1.0, -1.0, 0.0, x, y));
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 1.0);

    x = y = 7.0;
    EXPECT_FALSE(GetIntersectionOfLines(1.0, 1.0, 2.0, 2.0, 2.0, 5.0, x, y));
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, 7.0);
}

TEST(Solve2x2, SatisfiesItsOwnSystem) {
    double u = 0.0, v = 0.0;
    ASSERT_TRUE(solve2x2(u, v, 2.0, 3.0, 5.0, -1.0, 4.0, 7.0));
    EXPECT_NEAR(3.0 * u - 2.0 * v, 5.0, 1e-14);
    EXPECT_NEAR(4.0 * u + 1.0 * v, 7.0, 1e-14);

    u = v = 9.0;
    EXPECT_FALSE(solve2x2(u, v, 1.0, 2.0, 3.0, 2.0, 4.0, 1.0));
    EXPECT_EQ(u, 9.0);
    EXPECT_EQ(v, 9.0);
    EXPECT_EQ(determinant2x2(1.0, 2.0, 3.0, 4.0), -2.0);
}

} // namespace
} // namespace zem_math
