#include <zemmath/cogo/plane/circle.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(Circle, RadiusComesFirst) {
    const TCircle none;
    EXPECT_EQ(none.getRadius(), 0.0);
    EXPECT_EQ(none.getCentre(), C2DPoint(0.0, 0.0));
    TCircle circle(2.0, C2DPoint(3.0, 4.0));
    EXPECT_EQ(circle.getRadius(), 2.0);
    EXPECT_EQ(circle.getCentre(), C2DPoint(3.0, 4.0));
    EXPECT_DOUBLE_EQ(circle.getCircumference(), 4.0 * kPi);
    EXPECT_DOUBLE_EQ(circle.getArea(), 4.0 * kPi);
    circle.set(5.0, C2DPoint(-1.0, 1.0));
    const TCircle copy = circle;
    EXPECT_EQ(copy.getRadius(), 5.0);
    EXPECT_EQ(copy.getCentre(), C2DPoint(-1.0, 1.0));
    // At radius 5 the circumference and the area differ, as they do not at radius 2.
    EXPECT_DOUBLE_EQ(copy.getCircumference(), 10.0 * kPi);
    EXPECT_DOUBLE_EQ(copy.getArea(), 25.0 * kPi);
}

} // namespace
} // namespace zem_math
