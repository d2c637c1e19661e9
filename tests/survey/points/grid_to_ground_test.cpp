/*
 * Checks the reduction of grid distances to ground distances on a sphere of radius kRadius.
 * Expected values come from hand-sized height and offset cases, or from a numerical integral of
 * the inverse point scale. The comparison of two lines is then checked against the single-line
 * function, so it relies on the earlier tests. Failing input is checked through the return value
 * and, for the two-line comparison, through outputs that must keep their old values.
 */
#include <zemmath/survey/points/grid_to_ground.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kRadius = 6371000.0;

TEST(ConvertGridToGround, OnTheCentralMeridianOnlyTheHeightCounts) {
    double ground = 0.0;
    const double one = 1.0;
    ASSERT_TRUE(convertGridToGround(TCoord3(0.0, 0.0, 0.0), TCoord3(300.0, 0.0, 0.0), kRadius, one,
                                    ground));
    EXPECT_EQ(ground, 300.0);
    // The mean height is (600 + 674.2) / 2 = 637.1 m, and 637.1 / 6371000 = 0.0001, so 300 m grows
    // by 3 cm.
    ASSERT_TRUE(convertGridToGround(TCoord3(0.0, 0.0, 600.0), TCoord3(300.0, 0.0, 674.2), kRadius,
                                    one, ground));
    EXPECT_NEAR(ground, 300.0 * 1.0001, 1e-11);
}

// The ground length of a grid line is the integral of 1/k along it, k = k0 cosh(y / (k0 R))
// being the point scale of the transverse projection of the sphere.
TEST(ConvertGridToGround, DividesByTheMeanScaleAlongTheLine) {
    const double k0 = 0.9996;
    struct Case {
        double north1, east1, north2, east2;
    };
    // The lines lie west of the central meridian, far out to the east, and symmetrically across
    // it, where the scale has its minimum inside the line rather than at an end.
    for (const Case c : {Case{1000.0, -80000.0, 2200.0, -79100.0},
                         Case{0.0, 20000.0, 900.0, 100000.0}, Case{0.0, -3000.0, 400.0, 3000.0}}) {
        SCOPED_TRACE(c.east1);
        const TCoord3 p1(c.north1, c.east1, 0.0);
        const TCoord3 p2(c.north2, c.east2, 0.0);
        const double grid = std::hypot(c.north2 - c.north1, c.east2 - c.east1);
        const int steps = 2000;
        double integral = 0.0;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const double y = c.east1 + t * (c.east2 - c.east1);
            // Simpson's rule: weights 1, 4, 2, ..., 4, 1, which need an even number of steps. The
            // closing factor is a third of the step length, 1 / (3 * steps).
            const double weight = (i == 0 || i == steps) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
            integral += weight / (k0 * std::cosh(y / (k0 * kRadius)));
        }
        const double expected = grid * integral / (3.0 * steps);
        double ground = 0.0;
        ASSERT_TRUE(convertGridToGround(p1, p2, kRadius, k0, ground));
        EXPECT_NEAR(ground, expected, 2e-8 * grid);
    }
}

TEST(ConvertGridDistances, ComparesTwoReducedLines) {
    const double k0 = 1.0;
    const TCoord3 p1(0.0, 0.0, 0.0);
    const TCoord3 p2(100.0, 0.0, 2.0);
    const TCoord3 p3(0.0, 0.0, 10.0);
    const TCoord3 p4(0.0, 250.0, 5.0);
    double difference = 0.0;
    double heightChange = 0.0;
    double mean = 0.0;
    ASSERT_TRUE(convertGridDistances(p1, p2, p3, p4, kRadius, k0, difference, heightChange, mean));
    double g1 = 0.0;
    double g2 = 0.0;
    ASSERT_TRUE(convertGridToGround(p1, p2, kRadius, k0, g1));
    ASSERT_TRUE(convertGridToGround(p3, p4, kRadius, k0, g2));
    EXPECT_EQ(difference, g2 - g1);
    EXPECT_EQ(mean, (g1 + g2) / 2.0);
    // Second line minus first: (5 - 10) - (2 - 0) = -7.
    EXPECT_EQ(heightChange, -7.0);

    const TCoord3 lost(std::nan(""), 0.0, 0.0);
    // Sentinels show that a refused line leaves the results unwritten.
    difference = heightChange = mean = -1.0;
    EXPECT_FALSE(
        convertGridDistances(p1, p2, lost, p4, kRadius, k0, difference, heightChange, mean));
    EXPECT_EQ(difference, -1.0);
    EXPECT_EQ(mean, -1.0);
}

TEST(ComputeHorzDistAndHeightDiff, GivesFirstMinusSecondInHeight) {
    double distance = 0.0;
    double height = 0.0;
    ASSERT_TRUE(computeHorzDistAndHeightDiff(TCoord3(5400003.0, 500004.0, 12.0),
                                             TCoord3(5400000.0, 500000.0, 10.5), distance, height));
    EXPECT_NEAR(distance, 5.0, 1e-9);
    EXPECT_EQ(height, 1.5);
    EXPECT_FALSE(computeHorzDistAndHeightDiff(TCoord3(0.0, 0.0, std::nan(""), TCoord3::kMaskPlan),
                                              TCoord3(0.0, 0.0, 0.0), distance, height));
}

} // namespace
} // namespace zem_math
