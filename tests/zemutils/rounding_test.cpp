/*
 * Checks rounding to a number of decimals, where a negative count rounds left of the point: -25 at
 * -1 becomes -30.
 */
#include <zemutils/rounding.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace zem_utils {
namespace {

TEST(Rounding, GoesAwayFromZeroOnEitherSideOfThePoint) {
    // The extremes must survive scaling: DBL_MAX times 1000 would overflow, yet it comes back
    // unchanged.
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 3.0},       {-0.125, 2, -0.13},   {5400000.12349, 3, 5400000.123},
        {-25.0, -1, -30.0},  {1249.0, -2, 1200.0}, {DBL_MAX, 3, DBL_MAX},
        {0.1, INT_MAX, 0.1}, {1e6, INT_MIN, 0.0},
    };
    for (const auto& [value, decimals, rounded] : cases) {
        EXPECT_EQ(roundToDecimals(value, decimals), rounded) << value;
    }
    EXPECT_TRUE(std::isnan(roundToDecimals(std::nan(""), 2)));
}

} // namespace
} // namespace zem_utils
