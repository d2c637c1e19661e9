/*
 * Checks sector and segment areas against closed forms, then feeds x - sin x, twice the segment
 * area at unit radius, to the inverse solver and expects x back.
 */
#include <zemmath/cogo/plane/circular_area.h>
#include <zemmath/cogo/plane/detail/segment_angle.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(CircularArea, SectorAndSegment) {
    double area = 0.0;
    // The sector is 100/2 * pi/2 = 25 pi. The segment takes off the triangle, 100/2 * sin(pi/2) =
    // 50, which vanishes at pi and leaves half the disc.
    ASSERT_TRUE(AreaOfSector(10.0, kHalfPi, area));
    EXPECT_DOUBLE_EQ(area, 25.0 * kPi);
    ASSERT_TRUE(AreaOfCircularSegment(10.0, kHalfPi, area));
    EXPECT_DOUBLE_EQ(area, 25.0 * kPi - 50.0);
    ASSERT_TRUE(AreaOfCircularSegment(10.0, kPi, area));
    EXPECT_NEAR(area, 50.0 * kPi, 1e-12);
}

TEST(CircularArea, SegmentAngleInvertsTheSegmentArea) {
    // a = x - sin x over the whole range of segments, from a sliver to almost the disc.
    for (double x = 1e-5; x < 6.2831; x *= 1.37) {
        const double a = x - std::sin(x);
        double angle = -1.0;
        ASSERT_TRUE(detail::angleFromSegmentArea(angle, -1.0, a)) << x;
        EXPECT_NEAR(angle, x, 1e-10) << x;
    }
    double angle = -1.0;
    ASSERT_TRUE(detail::angleFromSegmentArea(angle, -1.0, 1e-15));
    // Here the area is compared instead of the angle, which is near 1.8e-5 because x - sin x is
    // about x³/6.
    EXPECT_NEAR(angle - std::sin(angle), 1e-15, 1e-20);
    ASSERT_TRUE(detail::angleFromSegmentArea(angle, -1.0, kPi));
    EXPECT_NEAR(angle, kPi, 1e-12);
    ASSERT_TRUE(detail::angleFromSegmentArea(angle, -1.0, kTwoPi));
    // The curve is flat at 2 pi: an area error of 4e-16 already moves the angle by about 1.4e-5.
    EXPECT_NEAR(angle, kTwoPi, 2e-5);

    // From x0 = 0 the derivative cos 0 - 1 vanishes.
    angle = -1.0;
    EXPECT_FALSE(detail::angleFromSegmentArea(angle, -1.0, 0.0));
    EXPECT_EQ(angle, -1.0);
}

} // namespace
} // namespace zem_math
