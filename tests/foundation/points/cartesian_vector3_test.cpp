/*
 * Checks vector arithmetic on numbers that doubles hold exactly, which allows comparison without
 * tolerance.
 */
#include <zemmath/foundation/points/cartesian_vector3.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(CartesianVector3, ComputesProductsAndIsZeroByDefault) {
    EXPECT_TRUE(TCartesianVector3().isNull());
    const TCartesianVector3 a(1.0, 2.0, 3.0);
    const TCartesianVector3 b(-4.0, 0.5, 2.0);
    EXPECT_EQ(a.dot(b), 3.0);
    // The cross product is (2.5, -14, 8.5), and its product with a is 2.5 - 28 + 25.5 = 0.
    EXPECT_EQ(a.cross(b).dot(a), 0.0);
    EXPECT_EQ(a.cross(b).dot(b), 0.0);
    EXPECT_EQ(TCartesianVector3(1.0, 0.0, 0.0).cross(TCartesianVector3(0.0, 1.0, 0.0)),
              TCartesianVector3(0.0, 0.0, 1.0));
    EXPECT_EQ(TCartesianVector3(2.0, 3.0, 6.0).length(), 7.0);
    EXPECT_EQ(a.lengthSquared(), 14.0);

    TCartesianVector3 v = a;
    v += b;
    v -= a;
    EXPECT_EQ(v, b);
    v *= 2.0;
    v /= 4.0;
    EXPECT_EQ(v, TCartesianVector3(-2.0, 0.25, 1.0));
    EXPECT_EQ(-a + a, TCartesianVector3());
    v.setZero();
    EXPECT_TRUE(v.isNull());
    // The null test may have a tolerance, but it must lie below 2e-12.
    EXPECT_FALSE(TCartesianVector3(0.0, 2e-12, 0.0).isNull());

    // These accessors return references, so assignments reach the stored components.
    v.at(0) = 5.0;
    v.yRef() = 6.0;
    v.zRef() = 7.0;
    EXPECT_EQ(v.X() + v.Y() + v.getZ(), 18.0);
}

} // namespace
} // namespace zem_math
