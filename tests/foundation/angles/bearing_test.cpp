/*
 * Checks that bearings run clockwise from north with the east coordinate first, and how nearly
 * coincident or borderline inputs come out.
 */
#include <zemmath/foundation/angles/bearing.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(Bearing, RunsFromNorthTowardsEastWithEastFirst) {
    EXPECT_EQ(AzimuthDegrees(0.0, 0.0, 10.0, 0.0), 90.0);
    EXPECT_EQ(AzimuthDegrees(0.0, 0.0, 0.0, -10.0), 180.0);
    EXPECT_EQ(AzimuthDegrees(5.0, 5.0, 0.0, 5.0), 270.0);
    EXPECT_DOUBLE_EQ(AzimuthDegrees(0.0, 0.0, 1.0, 1.0), 45.0);
    EXPECT_EQ(AzimuthDegrees(3.0, 4.0, 3.0, 4.0), 0.0);
    // A bearing a hair below 0 gains a full turn and rounds to 360.0, so the upper end can occur.
    EXPECT_EQ(GetSafeBearing(-1e-300, 1.0), 360.0);
    EXPECT_EQ(atan2Safe(1e-13, -1e-13), 0.0);
    EXPECT_EQ(atan2Safe(0.0, -1.0), kPi);
}

} // namespace
} // namespace zem_math
