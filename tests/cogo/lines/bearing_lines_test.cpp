#include <zemmath/cogo/lines/bearing_lines.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(BearingLines, LineThroughAPointAtABearing) {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    EXPECT_EQ(DefineLineByBearing(0.0, 5.0, 0.0, a, b, c), 5.0);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(b, 0.0);
    // At 30 degrees every point (x, y) + t (sin 30, cos 30) lies on the line.
    DefineLineByBearing(30.0, 3.0, 4.0, a, b, c);
    const double t = 7.0;
    EXPECT_NEAR(a * (3.0 + t * 0.5) + b * (4.0 + t * std::sqrt(0.75)), c, 1e-12);
}

TEST(BearingLines, CrossingOfTwoBearings) {
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(CrossTwoBearings(5.0, 0.0, 0.0, 0.0, 7.0, 90.0, x, y));
    EXPECT_NEAR(x, 5.0, 1e-12);
    EXPECT_NEAR(y, 7.0, 1e-12);
    ASSERT_TRUE(CrossTwoBearings(0.0, 0.0, 45.0, 10.0, 0.0, 315.0, x, y));
    EXPECT_NEAR(x, 5.0, 1e-12);
    EXPECT_NEAR(y, 5.0, 1e-12);
    EXPECT_FALSE(CrossTwoBearings(0.0, 0.0, 45.0, 10.0, 0.0, 225.0, x, y));
    EXPECT_EQ(x, 1e30);
    EXPECT_EQ(y, 1e30);
}

} // namespace
} // namespace zem_math
