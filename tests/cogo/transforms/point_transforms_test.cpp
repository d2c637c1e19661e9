/*
 * Rotates, scales and translates single points, with angles in degrees. The rotation functions do
 * not share one sense, so swapping one for another flips the result. Some functions report success
 * as true, others as 0.
 */
#include <zemmath/cogo/transforms/point_transforms.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(PointTransforms, RotationsTurnInOppositeSenses) {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // From East towards North.
    EXPECT_TRUE(RotatePoint2D(1.0, 0.0, 90.0, x, y));
    EXPECT_NEAR(x, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(y, -1.0);
    // From North towards East.
    EXPECT_TRUE(createRotatedPoint(1.0, 0.0, 5.0, 90.0, x, y, z));
    EXPECT_NEAR(x, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_EQ(z, 5.0);
    x = y = 9.0;
    // A vector this short counts as having no direction. The call fails but still writes its
    // outputs: zeros in plan and the given height.
    EXPECT_FALSE(createRotatedPoint(1e-9, 0.0, 5.0, 90.0, x, y, z));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 5.0);

    double px = 10.0;
    double py = 21.0;
    // The point lies 1 m east of the centre and moves to 1 m north of it.
    EXPECT_EQ(RotatePoints2D(10.0, 20.0, px, py, 0.0, 90.0), 0);
    EXPECT_NEAR(px, 11.0, 1e-14);
    EXPECT_NEAR(py, 20.0, 1e-14);
    EXPECT_EQ(RotatePoints2D(10.0, 20.0, px, py, 33.0, 33.0), 0);
    EXPECT_NEAR(px, 11.0, 1e-14);
}

TEST(PointTransforms, ScaleAndTranslate) {
    double x = 12.0;
    double y = 24.0;
    double z = 6.0;
    EXPECT_EQ(ScalePoints2D(2.0, 10.0, 20.0, 5.0, false, x, y, z), 0);
    EXPECT_EQ(x, 14.0);
    EXPECT_EQ(y, 28.0);
    EXPECT_EQ(z, 6.0);
    EXPECT_EQ(ScalePoints2D(2.0, 10.0, 20.0, 5.0, true, x, y, z), 0);
    EXPECT_EQ(z, 7.0);
    // The second scaling left x at 18 and y at 36, which the sums below start from.
    EXPECT_EQ(TranslatePoints2D(1.0, -2.0, 3.0, x, y, z), 0);
    EXPECT_EQ(x, 19.0);
    EXPECT_EQ(y, 34.0);
    EXPECT_EQ(z, 10.0);
    EXPECT_EQ(TranslatePointsPolar2D(90.0, 5.0, -1.0, x, y, z), 0);
    EXPECT_NEAR(x, 19.0, 1e-14);
    EXPECT_DOUBLE_EQ(y, 39.0);
    EXPECT_EQ(z, 9.0);
}

} // namespace
} // namespace zem_math
