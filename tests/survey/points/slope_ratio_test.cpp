/*
 * Checks the slope ratio, its limits for vertical and level lines, and the reciprocal, with NaN
 * passed through.
 */
#include <zemmath/survey/points/slope_ratio.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(SlopeRatio, RiseOverRunWithVerticalSlopesAsAMillion) {
    struct Case {
        double rise;
        double run;
        double ratio;
    };
    // The run counts by its size alone, so 2 over -4 is +0.5 and the sign follows the rise. A rise
    // of 1e-13 already counts as zero, even over no run.
    for (const Case c : {Case{2.0, -4.0, 0.5}, Case{-2.0, 4.0, -0.5}, Case{3.0, 0.0, 1e6},
                         Case{-3.0, 1e-13, -1e6}, Case{0.0, 0.0, 0.0}, Case{1e-13, 0.0, 0.0}}) {
        EXPECT_EQ(getSlopeRatio(c.rise, c.run), c.ratio) << c.rise << " / " << c.run;
    }
    EXPECT_TRUE(std::isnan(getSlopeRatio(std::nan(""), 1.0)));
    EXPECT_TRUE(std::isnan(getSlopeRatio(1.0, std::nan(""))));

    EXPECT_TRUE(isVerticalSlope(-1e6));
    EXPECT_TRUE(isVerticalSlope(getSlopeRatio(3.0, 0.0)));
    EXPECT_FALSE(isVerticalSlope(999999.9));
    EXPECT_FALSE(isVerticalSlope(std::nan("")));

    EXPECT_EQ(convertToReciprocal(1e-13), 0.0);
    EXPECT_EQ(convertToReciprocal(-4.0), -0.25);
    EXPECT_TRUE(std::isnan(convertToReciprocal(std::nan(""))));
}

} // namespace
} // namespace zem_math
