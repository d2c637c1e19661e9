/*
 * Splits decimal degrees into degrees, minutes and seconds and joins the parts again. Fixed cases
 * cover the sign, rounding close to a full minute and values that cannot be split; a closing round
 * trip feeds the parts from one function into the other.
 */
#include <zemmath/cogo/angles/dms_parts.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(DmsParts, SignGoesOnTheFirstPartThatIsNotZero) {
    struct Case {
        double value;
        int degrees;
        int minutes;
        double seconds;
    };
    for (const Case& c :
         {Case{-10.5, -10, 30, 0.0}, Case{-0.5, 0, -30, 0.0}, Case{-0.001, 0, 0, -3.6},
          Case{10.5, 10, 30, 0.0}, Case{12.3456, 12, 20, 44.16}, Case{0.0, 0, 0, 0.0}}) {
        int d = 99;
        int m = 99;
        double s = 99.0;
        degreesToDmsParts(c.value, d, m, s);
        EXPECT_EQ(d, c.degrees) << c.value;
        EXPECT_EQ(m, c.minutes) << c.value;
        EXPECT_NEAR(s, c.seconds, 1e-9) << c.value;
    }
}

TEST(DmsParts, RoundingUpToAMinuteLeavesNoSeconds) {
    int d = 0;
    int m = 0;
    double s = -1.0;
    // 59.995 seconds lie within 0.005 of the full minute, so minute 29 becomes 30 and the seconds
    // drop to exactly 0.
    degreesToDmsParts(10.0 + 29.0 / 60.0 + 59.995 / 3600.0, d, m, s);
    EXPECT_EQ(d, 10);
    EXPECT_EQ(m, 30);
    EXPECT_EQ(s, 0.0);
    // The minutes round up to 60 and do not wrap to 0, so code that reads the parts has to accept
    // 60.
    degreesToDmsParts(10.99999999, d, m, s);
    EXPECT_EQ(m, 60);
    EXPECT_EQ(s, 0.0);
    // Further from the minute, the seconds are kept.
    degreesToDmsParts(10.0 + 29.0 / 60.0 + 59.9 / 3600.0, d, m, s);
    EXPECT_EQ(m, 29);
    EXPECT_NEAR(s, 59.9, 1e-9);
}

TEST(DmsParts, ValuesWithoutWholeDegreesGiveNaNSeconds) {
    // Besides NaN, these values do not fit a 32-bit int: -3e9 is below -2147483648.
    for (const double value : {std::nan(""), 1e300, -3e9}) {
        int d = 5;
        int m = 5;
        double s = 5.0;
        degreesToDmsParts(value, d, m, s);
        EXPECT_EQ(d, 0);
        EXPECT_EQ(m, 0);
        EXPECT_TRUE(std::isnan(s));
    }
}

TEST(DmsParts, PartsToDegrees) {
    EXPECT_DOUBLE_EQ(dmsPartsToDegrees(0, -30, 0.0), -0.5);
    EXPECT_DOUBLE_EQ(dmsPartsToDegrees(10, 30, 0.0), 10.5);
    EXPECT_DOUBLE_EQ(dmsPartsToDegrees(0, 0, -3.6), -0.001);
    // The sign of the degrees covers the other parts: -(12 + 20/60 + 44.16/3600) = -12.3456.
    EXPECT_DOUBLE_EQ(dmsPartsToDegrees(-12, 20, 44.16), -12.3456);
    int d = 0;
    int m = 0;
    double s = 0.0;
    degreesToDmsParts(-47.123456789, d, m, s);
    EXPECT_NEAR(dmsPartsToDegrees(d, m, s), -47.123456789, 1e-14);
}

} // namespace
} // namespace zem_math
