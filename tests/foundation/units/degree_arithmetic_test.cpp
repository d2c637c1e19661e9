/*
 * Pins down angle arithmetic in degrees: normalising, differences and means, tolerance tests,
 * flips, folds and reversals. Most expectations use exact equality, because the chosen inputs show
 * which end of a range is kept and on which side of 180 a rule switches. Pseudo-random pairs and
 * loops then check the relations between functions, such as a mean lying halfway along a
 * difference.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/units/degree_arithmetic.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(DegreeArithmetic, NormalisesIntoATurnOrAHalfTurn) {
    EXPECT_EQ(NormalizeAngle360(-370.0, true), 350.0);
    EXPECT_EQ(NormalizeAngle360(-370.0, false), -10.0);
    EXPECT_EQ(NormalizeAngle360(720.0, true), 0.0);
    // Doubles just below 360 are about 5.7e-14 apart, so 360 - 1e-14 rounds to 360. Callers can
    // therefore meet 360 itself in the non-negative form.
    EXPECT_EQ(NormalizeAngle360(-1e-14, true), 360.0);
    // Without the flag the result lies in (-180, 180]. With it a negative result gains 180, so -90
    // becomes 90, yet -180 gives 180 and not 0.
    const struct {
        double degrees;
        bool halfTurn;
        double expected;
    } halves[] = {
        {190.0, false, -170.0}, {-180.0, false, 180.0}, {-90.0, true, 90.0},
        {180.0, true, 180.0},   {-180.0, true, 180.0},  {-540.0, false, 180.0},
        {900.0, false, 180.0},  {-190.0, true, 170.0},
    };
    for (const auto& [degrees, halfTurn, expected] : halves) {
        EXPECT_EQ(NormalizeAngle180(degrees, halfTurn), expected) << degrees;
    }
    EXPECT_EQ(NormalizeAngle180b(540.0), 180.0);
    EXPECT_EQ(NormalizeAngle180b(541.0), 181.0); // one fold only
    EXPECT_EQ(NormalizeAngle180b(-180.0), 180.0);
}

TEST(DegreeArithmetic, DifferencesAndMeansOfDirections) {
    // The difference is a - b over the shorter turn, and the mean is b plus half of it. For
    // opposite directions the order matters: (10, 190) gives 190 + 90 = 280, while (190, 10) gives
    // 10 + 90 = 100.
    const struct {
        double a, b, difference, mean;
    } cases[] = {
        {10.0, 350.0, 20.0, 0.0},    {350.0, 10.0, -20.0, 0.0},   {190.0, 10.0, 180.0, 100.0},
        {10.0, 190.0, 180.0, 280.0}, {90.0, 180.0, -90.0, 135.0}, {0.0, 0.0, 0.0, 0.0},
    };
    for (const auto& [a, b, difference, mean] : cases) {
        EXPECT_EQ(AngleDifference180(a, b), difference) << a << " " << b;
        EXPECT_EQ(MeanDirection(a, b), mean) << a << " " << b;
    }
    test::Random random(141);
    for (int i = 0; i < 1000; ++i) {
        const double a = random.uniform(0.0, 360.0);
        const double b = random.uniform(0.0, 360.0);
        const double mean = MeanDirection(a, b);
        ASSERT_GE(mean, 0.0);
        ASSERT_LT(mean, 360.0);
        // The mean lies halfway along the shorter turn from b to a.
        EXPECT_NEAR(AngleDifference180(mean, b), 0.5 * AngleDifference180(a, b), 1e-11);
    }
}

TEST(DegreeArithmetic, ToleranceTestsCompareHalfTheDifference) {
    EXPECT_TRUE(AnglesWithinArcSeconds(0.0, 0.001, 2.0)); // half of 3.6" is 1.8"
    // 0.002 degrees are 7.2", and half of that, 3.6", exceeds the 2" allowed.
    EXPECT_FALSE(AnglesWithinArcSeconds(0.0, 0.002, 2.0));
    EXPECT_TRUE(AnglesWithinArcSeconds(359.9995, 0.0005, 2.0)); // folded across north
    EXPECT_TRUE(AnglesWithin(10.0, 10.9, 0.5));
    EXPECT_FALSE(AnglesWithin(359.9995, 0.0005, 1.0)); // not folded
    // A NaN angle fails the test however wide the tolerance is.
    EXPECT_FALSE(AnglesWithinArcSeconds(kNaN, 0.0, 1e9));
    EXPECT_TRUE(IsAngleOver180(180.5));
    EXPECT_FALSE(IsAngleOver180(180.0));
    EXPECT_TRUE(IsMoreThanHalf(-0.6));
    EXPECT_FALSE(IsMoreThanHalf(0.5));
}

TEST(DegreeArithmetic, FlipsAndFolds) {
    EXPECT_EQ(FlipAngle180(90.0, true), 270.0);
    EXPECT_EQ(FlipAngle180(-90.0, false), 270.0);
    // A second angle decides here, and exactly 180 does not count as above. The b form turns by
    // 180 when that angle is above 180, the d form when it is not.
    EXPECT_EQ(FlipAngle180b(90.0, 181.0), 270.0);
    EXPECT_EQ(FlipAngle180b(90.0, 180.0), 90.0);
    EXPECT_EQ(FlipAngle180c(270.0, true), 90.0);
    EXPECT_EQ(FlipAngle180d(270.0, 180.0), 90.0);
    EXPECT_EQ(FlipAngle180d(270.0, 181.0), 270.0);
    // Both folds mirror with 360 - a, FoldTo180 for angles above 180 and FoldAbove180 for those
    // below.
    EXPECT_EQ(FoldTo180(200.0), 160.0);
    EXPECT_EQ(FoldTo180(180.0), 180.0);
    EXPECT_EQ(FoldAbove180(200.0), 200.0);
    EXPECT_EQ(FoldAbove180(160.0), 200.0);
}

TEST(DegreeArithmetic, ReversalsAreTheirOwnInverses) {
    EXPECT_EQ(ReverseAngleSense(30.0), 330.0);
    // Zero must stay 0 instead of becoming 360, and 1e-13 is close enough to zero to be returned
    // unchanged too.
    EXPECT_EQ(ReverseAngleSense(0.0), 0.0);
    EXPECT_EQ(ReverseAngleSense(1e-13), 1e-13);
    EXPECT_EQ(MathAngleToAzimuth(0.0), 90.0);
    EXPECT_EQ(MathAngleToAzimuth(90.0), 0.0);
    EXPECT_EQ(MathAngleToAzimuth(180.0), 270.0);
    for (double a = 0.5; a < 360.0; a += 17.25) {
        EXPECT_NEAR(ReverseAngleSense(ReverseAngleSense(a)), a, 1e-12) << a;
        EXPECT_NEAR(MathAngleToAzimuth(MathAngleToAzimuth(a)), a, 1e-12) << a;
    }
    double bearing = 300.0;
    double angle = 40.0;
    EXPECT_EQ(ReverseBearingAndAngle(&bearing, &angle), 320.0);
    EXPECT_EQ(bearing, 120.0);
    EXPECT_EQ(angle, 320.0);
    // A null angle makes the result NaN, but the bearing is still reversed, from 120 back to 300.
    EXPECT_TRUE(std::isnan(ReverseBearingAndAngle(&bearing, nullptr)));
    EXPECT_EQ(bearing, 300.0);
}

} // namespace
} // namespace zem_math
