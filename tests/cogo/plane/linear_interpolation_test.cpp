/*
 * Checks linear interpolation between two ends, first for a plane coordinate and then for a
 * coordinate with its height. Results are written through the trailing reference arguments, and a
 * position outside the ends extrapolates instead of being clamped.
 */
#include <zemmath/cogo/plane/linear_interpolation.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(LinearInterpolation, SecondCoordinateAtTheFirst) {
    double y = -1.0;
    InterpolateLinearPoints(0.0, 0.0, 10.0, 5.0, 4.0, y);
    EXPECT_DOUBLE_EQ(y, 2.0);
    InterpolateLinearPoints(0.0, 0.0, 10.0, 5.0, -4.0, y);
    EXPECT_DOUBLE_EQ(y, -2.0);
    // Both ends share the first coordinate 3, so there is no slope to divide by and the second
    // coordinate of the first end, 1, is returned.
    InterpolateLinearPoints(3.0, 1.0, 3.0, 5.0, 4.0, y);
    EXPECT_EQ(y, 1.0);
    InterpolateLinearPoints(0.0, 7.0, 10.0, 7.0, 4.0, y);
    EXPECT_EQ(y, 7.0);
}

TEST(LinearInterpolation, HeightsFollowTheSegmentOnBothSidesOfItsEnds) {
    struct Case {
        double at;
        double other;
        double height;
    };
    // Along (0, 0, 0) to (6, 8, 10), by the second coordinate; before the first end the height
    // keeps falling.
    for (const Case& c : {Case{4.0, 3.0, 5.0}, Case{-4.0, -3.0, -5.0}, Case{16.0, 12.0, 20.0}}) {
        double x = 0.0;
        double z = 0.0;
        InterpolateLinearHeight(0.0, 0.0, 0.0, 6.0, 8.0, 10.0, c.at, x, z);
        EXPECT_DOUBLE_EQ(x, c.other);
        EXPECT_DOUBLE_EQ(z, c.height);
        double y = 0.0;
        // The plan coordinates of the far end are swapped to (8, 6) because this variant is asked
        // by the first coordinate; 4 of 8 is again halfway and gives 3 and 5.
        InterpolateLinearPointsHeight(0.0, 0.0, 0.0, 8.0, 6.0, 10.0, c.at, y, z);
        EXPECT_DOUBLE_EQ(y, c.other);
        EXPECT_DOUBLE_EQ(z, c.height);
    }
    double x = 0.0;
    double z = 0.0;
    InterpolateLinearHeight(0.0, 0.0, 100.0, 3.0, 4.0, 110.0, 2.0, x, z);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(z, 105.0);
    // Parallel to an axis and of no plan length.
    InterpolateLinearHeight(2.0, 0.0, 1.0, 2.0, 10.0, 3.0, -5.0, x, z);
    EXPECT_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(z, 0.0);
    // With no plan length the height of the first end, 1, is kept, however far off the asked
    // position is.
    InterpolateLinearHeight(2.0, 3.0, 1.0, 2.0, 3.0, 9.0, 7.0, x, z);
    EXPECT_EQ(z, 1.0);
    double y = 0.0;
    InterpolateLinearPointsHeight(2.0, 3.0, 1.0, 2.0, 3.0, 9.0, 7.0, y, z);
    EXPECT_EQ(z, 1.0);
}

} // namespace
} // namespace zem_math
