/*
 * Checks the split of decimal degrees into whole degrees, minutes and seconds, including carries,
 * whole turns and unusable input.
 */
#include <zemmath/foundation/angles/degrees_to_dms.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zem_math {
namespace {

// Only the degrees part carries a sign, so -0.5 comes out as 0 30 0 and its sign is lost. Whole
// turns go first: 725.5 - 720 = 5.5, or 5 30 0.
TEST(DegreesToDMS, SplitsCarriesAndDropsWholeTurns) {
    const struct {
        double degrees;
        int d, m;
        double s;
    } cases[] = {
        {12.5, 12, 30, 0.0},
        {-0.5, 0, 30, 0.0},
        {-12.25, -12, 15, 0.0},
        {0.9999999999999999, 1, 0, 0.0},
        {360.0, 0, 0, 0.0},
        {725.5, 5, 30, 0.0},
        {10.0 + 1.0 / 3600.0, 10, 0, 1.0},
    };
    for (const auto& [degrees, d, m, s] : cases) {
        // The -99 start values make an output that was not written stand out.
        int outD = -99, outM = -99;
        double outS = -99.0;
        DegreesToDMS(degrees, outD, outM, outS);
        EXPECT_EQ(outD, d) << degrees;
        EXPECT_EQ(outM, m) << degrees;
        EXPECT_NEAR(outS, s, 1e-9) << degrees;
    }
}

TEST(DegreesToDMS, GivesZeroPartsForUnsetValues) {
    for (const double degrees :
         {std::nan(""), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()}) {
        int d = -99, m = -99;
        double s = -99.0;
        DegreesToDMS(degrees, d, m, s);
        EXPECT_EQ(d, 0) << degrees;
        EXPECT_EQ(m, 0) << degrees;
        EXPECT_EQ(s, 0.0) << degrees;
    }
    int d = 0, m = 0;
    double s = 0.0;
    // Unlike the largest double, -1e300 counts as a number; only the ranges of its parts are
    // checked.
    DegreesToDMS(-1e300, d, m, s);
    EXPECT_TRUE(-359 <= d && d <= 0 && 0 <= m && m <= 59 && 0.0 <= s && s < 60.0);
}

} // namespace
} // namespace zem_math
