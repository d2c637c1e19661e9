/*
 * Checks the factor 1 + height / radius, where a radius of 1 or less is replaced by 6,371,000 m.
 */
#include <zemmath/foundation/geodesy/elevation_factor.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(ElevationFactor, SmallRadiiMeanTheEarth) {
    EXPECT_EQ(ElevationFactor(100.0, 0.0), 1.0 + 100.0 / 6371000.0);
    EXPECT_EQ(ElevationFactor(100.0, 1.0), 1.0 + 100.0 / 6371000.0);
    EXPECT_EQ(ElevationFactor(100.0, -5.0), 1.0 + 100.0 / 6371000.0);
    // 2.0 is above the limit and is used as given: 1 + 100 / 2 = 51.
    EXPECT_EQ(ElevationFactor(100.0, 2.0), 51.0);
    EXPECT_EQ(ElevationFactor(-200.0, 6.4e6), 1.0 - 200.0 / 6.4e6);
}

} // namespace
} // namespace zem_math
