/*
 * Checks the conversions between decimal degrees and packed numbers, in which 12.3456 stands for
 * 12 degrees 34 minutes 56 seconds. Single values come first, then the edges of the turn and
 * values that are not finite, and last a round trip over a full turn.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/packed_angle.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(PackedAngle, DecimalDegreesToAndFromPackedForms) {
    EXPECT_NEAR(DMSFromDecimal(12.582438889, 6, false), 12.345678, 1e-12);
    EXPECT_NEAR(PackedDMSToDecimal(12.345678), 12.582438888888889, 1e-12);
    EXPECT_NEAR(PackedDMSToDecimal(-0.3), -0.5, 1e-15);
    // 372.3 is 372 degrees 30 minutes; one full turn is taken off.
    EXPECT_NEAR(PackedDMSToDecimal(372.3), 12.5, 1e-12);
    EXPECT_NEAR(DecimalToDMPacked(12.5, 2, false), 12.30, 1e-15);
    EXPECT_NEAR(DecimalToDMPacked(370.5, 0, false), 10.30, 1e-15);
    // The last argument keeps whole turns; without it 370.5 comes out as 10.30.
    EXPECT_NEAR(DecimalToDMPacked(370.5, 0, true), 370.30, 1e-12);
    // 0.5125 degrees are 30.75 minutes, rounded to 30.8 and packed as .3080.
    EXPECT_NEAR(DecimalToDMPacked(-12.5125, 1, false), -12.3080, 1e-15);
    EXPECT_NEAR(DMSFromDecimal(-12.5, 4, false), -12.30, 1e-15);
}

// Four decimals mean whole seconds, so 359.9999999 rounds up to 360. Wrapping before rounding
// would let that 360 through where 0 is expected.
TEST(PackedAngle, WrapsAfterRounding) {
    EXPECT_EQ(DMSFromDecimal(359.9999999, 4, false), 0.0);
    EXPECT_NEAR(DMSFromDecimal(359.9999999, 4, true), 360.0, 1e-12);
    EXPECT_NEAR(DMSFromDecimal(725.5, 4, false), 5.30, 1e-12);
    EXPECT_NEAR(DMSFromDecimal(725.5, 4, true), 725.30, 1e-12);
}

// The largest double passes through unchanged, while infinities become NaN like NaN itself.
TEST(PackedAngle, UnsetAndNonFiniteAngles) {
    EXPECT_EQ(DecimalToDMPacked(kLargestDouble, 2, false), kLargestDouble);
    EXPECT_EQ(DMSFromDecimal(kLargestDouble, 6, true), kLargestDouble);
    for (const double value : {kNaN, HUGE_VAL, -HUGE_VAL}) {
        EXPECT_TRUE(std::isnan(DecimalToDMPacked(value, 2, true))) << value;
        EXPECT_TRUE(std::isnan(DMSFromDecimal(value, 6, false))) << value;
        EXPECT_TRUE(std::isnan(PackedDMSToDecimal(value))) << value;
    }
    EXPECT_EQ(DMSFromDecimal(1e12, 6, false), 0.0);
}

// A turn has 360 * 3600 = 1296000 seconds. Four decimals hold a whole second without rounding
// loss, so only floating-point error is left; it is collected in seconds and checked once.
TEST(PackedAngle, EveryWholeSecondOfTheTurnRoundTrips) {
    double worst = 0.0;
    for (int second = 0; second < 1296000; ++second) {
        for (const int sign : {1, -1}) {
            const double degrees = sign * second / 3600.0;
            const double packed = DMSFromDecimal(degrees, 4, false);
            worst = std::max(worst, std::abs(PackedDMSToDecimal(packed) - degrees) * 3600.0);
        }
    }
    EXPECT_LE(worst, 1e-9);
}

} // namespace
} // namespace zem_math
