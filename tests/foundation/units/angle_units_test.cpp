/*
 * Checks the conversions between degrees, gon, mils, radians and the two kinds of angular seconds.
 * Known values come first, with and without wrapping into one turn, then round trips through
 * degrees. Where a conversion takes a flag, true keeps the whole turns and false drops them but
 * leaves the sign alone.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/units/angle_units.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(AngleUnits, WrapsDegreesKeepingTheirSign) {
    const struct {
        double degrees;
        bool noWrap;
        double gon;
    } cases[] = {
        {-90.0, false, -100.0},  {450.0, false, 100.0}, {450.0, true, 500.0},
        {-450.0, false, -100.0}, {360.0, false, 0.0},
    };
    // One gon value serves three units: a turn is 400 gon, 6400 mils or 2 pi. So 450 degrees wraps
    // to 90, which is 100 gon, 1600 mils and pi / 2.
    for (const auto& [degrees, noWrap, gon] : cases) {
        EXPECT_NEAR(DegreesToGon(degrees, noWrap), gon, 1e-13) << degrees;
        EXPECT_NEAR(DegreesToMil(degrees, noWrap), gon * 16.0, 1e-12) << degrees;
        EXPECT_NEAR(DegreesToRadians360(degrees, noWrap), gon * kPi / 200.0, 1e-15) << degrees;
    }
    EXPECT_NEAR(GonToDegrees(500.0, false), 90.0, 1e-13);
    EXPECT_NEAR(GonToDegrees(500.0, true), 450.0, 1e-13);
    EXPECT_NEAR(MilToDegrees(-8000.0, false), -90.0, 1e-13);
    EXPECT_NEAR(RadiansToDegrees360(5.0 * kPi, false), 180.0, 1e-12);
    EXPECT_NEAR(RadiansToDegrees360(-5.0 * kPi, true), -900.0, 1e-12);
    // Infinity has no remainder within a turn, so wrapping it yields NaN.
    EXPECT_TRUE(std::isnan(DegreesToGon(HUGE_VAL, false)));
}

TEST(AngleUnits, UnitsRoundTripThroughDegrees) {
    // The range stays inside one turn either way, so wrapping must leave each value as it was.
    for (double degrees = -359.0; degrees < 360.0; degrees += 13.37) {
        EXPECT_NEAR(GonToDegrees(DegreesToGon(degrees, false), false), degrees, 1e-12);
        EXPECT_NEAR(MilToDegrees(DegreesToMil(degrees, false), false), degrees, 1e-12);
        EXPECT_NEAR(RadiansToDegrees360(DegreesToRadians360(degrees, false), false), degrees,
                    1e-12);
    }
}

TEST(AngleUnits, CentesimalSecondsAreTenThousandthsOfAGon) {
    // One gon is 10000 centesimal seconds and 3240 arc seconds.
    EXPECT_NEAR(CentesimalSecondsToArcSeconds(10000.0), 3240.0, 1e-12);
    EXPECT_NEAR(CentesimalSecondsToArcSeconds(-2.5), -0.81, 1e-15);
    EXPECT_NEAR(ArcSecondsToCentesimalSeconds(3240.0, false), 10000.0, 1e-9);
    // 1296000 arc seconds are a full turn. Wrapped, only the one gon beyond it remains; unwrapped,
    // 401 gon give 4010000.
    EXPECT_NEAR(ArcSecondsToCentesimalSeconds(1296000.0 + 3240.0, false), 10000.0, 1e-9);
    EXPECT_NEAR(ArcSecondsToCentesimalSeconds(1296000.0 + 3240.0, true), 4010000.0, 1e-6);
}

} // namespace
} // namespace zem_math
