/*
 * Checks a point placed between two others by weights scaled with the sine or cosine of their
 * directions. Both tests take their input from pair, which fixes the points at (0, 0) and (10,
 * 20), so a share s of the way gives (10s, 20s). The two-pair function is checked against shares
 * worked out the same way.
 */
#include <zemmath/areas/fits/direction_weighted_point.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TWeightedPointPair pair(double w1, double degrees1, double w2, double degrees2, int mode) {
    TWeightedPointPair p;
    p.firstPoint = {0, 0};
    p.firstWeight = w1;
    p.firstDirection = CPlaneAngle(degrees1);
    p.secondPoint = {10, 20};
    p.secondWeight = w2;
    p.secondDirection = CPlaneAngle(degrees2);
    p.mode = mode;
    return p;
}

TEST(directionWeightedPointCore, LeansTowardsTheSmallerWeight) {
    C2DPoint out;
    ASSERT_EQ(directionWeightedPointCore(out, pair(1, 90, 1, 90, 0)), kWeightedPointMade);
    EXPECT_EQ(out, C2DPoint(5, 10));
    ASSERT_EQ(directionWeightedPointCore(out, pair(2, 0, 2, 180, 1)), kWeightedPointMade);
    EXPECT_EQ(out, C2DPoint(5, 10));
    // The first weight's share is 1 / (1 + 3), so x is 10 * 0.25 = 2.5. The sine of -90 degrees
    // must count by its size, or the first term would be negative.
    ASSERT_EQ(directionWeightedPointCore(out, pair(1, -90, 3, 90, 0)), kWeightedPointMade);
    EXPECT_NEAR(out.x, 2.5, 1e-12) << "a quarter of the way, towards the lighter first point";

    out = C2DPoint(7, 7);
    EXPECT_EQ(directionWeightedPointCore(out, pair(1, 90, 1, 90, 2)), kWeightedPointRefused);
    // Mode 0 takes the sine, which is zero at 0 degrees, so no share can be formed.
    EXPECT_EQ(directionWeightedPointCore(out, pair(1, 0, 1, 0, 0)), kWeightedPointRefused)
        << "both terms zero";
    EXPECT_EQ(directionWeightedPointCore(out, pair(1, 90, -1, 90, 0)), kWeightedPointRefused)
        << "terms that cancel";
    EXPECT_EQ(out, C2DPoint(7, 7));
}

TEST(directionWeightedPoint, CombinesTheCoordinatesByTheFirstMode) {
    C2DPoint out;
    ASSERT_EQ(directionWeightedPoint(out, pair(1, 90, 3, 90, 0), pair(3, 90, 1, 90, 0)),
              kWeightedPointMade);
    // The first pair gives (2.5, 5) and the second (7.5, 15). Mode 0 takes x from the second and y
    // from the first; mode 1 below does the reverse.
    EXPECT_NEAR(out.x, 7.5, 1e-12); // North of the second
    EXPECT_NEAR(out.y, 5.0, 1e-12); // East of the first
    ASSERT_EQ(directionWeightedPoint(out, pair(1, 0, 3, 0, 1), pair(3, 0, 1, 0, 1)),
              kWeightedPointMade);
    EXPECT_NEAR(out.x, 2.5, 1e-12);
    EXPECT_NEAR(out.y, 15.0, 1e-12);
    out = C2DPoint(7, 7);
    EXPECT_EQ(directionWeightedPoint(out, pair(1, 0, 3, 0, 1), pair(3, 0, 1, 0, 5)),
              kWeightedPointRefused);
    EXPECT_EQ(out, C2DPoint(7, 7));
}

} // namespace
} // namespace zem_math
