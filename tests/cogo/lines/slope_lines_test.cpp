#include <zemmath/cogo/lines/slope_lines.h>

#include <gtest/gtest.h>

#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

TEST(SlopeLines, DirectionOfASlope) {
    struct Case {
        double ratio;
        bool rising;
        bool rightward;
        double dx;
        double dy;
    };
    for (const Case& c : {Case{2.0, true, true, 2.0, 1.0}, Case{2.0, false, false, -2.0, -1.0},
                          Case{0.0, true, false, -1.0, 0.0}, Case{1.5, false, true, 1.5, -1.0}}) {
        double dx = 0.0;
        double dy = 0.0;
        DefineLineBySlope(c.ratio, c.rising, c.rightward, dx, dy);
        EXPECT_DOUBLE_EQ(dx, c.dx);
        EXPECT_DOUBLE_EQ(dy, c.dy);
    }
}

TEST(SlopeLines, CatchPointsOnLevelAndVerticalLines) {
    double x1 = -1.0;
    double y1 = -1.0;
    double x2 = -1.0;
    double y2 = -1.0;
    bool found1 = false;
    bool found2 = false;
    // From the hinge (0, 0) to the right, the cut 1:1 meets the level at height 3 at (3, 3); the
    // fill meets it left of the hinge. The vertical through (5, 3) then meets the cut at (5, 5).
    ASSERT_TRUE(CrossSlopeLines(0.0, 0.0, true, 1.0, true, 2.0, true, 5.0, 3.0, x1, y1, found1, x2,
                                y2, found2));
    EXPECT_TRUE(found1);
    EXPECT_DOUBLE_EQ(x1, 3.0);
    EXPECT_DOUBLE_EQ(y1, 3.0);
    EXPECT_TRUE(found2);
    EXPECT_DOUBLE_EQ(x2, 5.0);
    EXPECT_DOUBLE_EQ(y2, 5.0);

    // Below the hinge only the fill, to the left.
    found1 = found2 = false;
    ASSERT_TRUE(CrossSlopeLines(10.0, 100.0, false, 1.0, true, 2.0, true, 0.0, 98.0, x1, y1, found1,
                                x2, y2, found2));
    EXPECT_DOUBLE_EQ(x1, 6.0);
    EXPECT_DOUBLE_EQ(y1, 98.0);
    EXPECT_DOUBLE_EQ(x2, 0.0);
    EXPECT_DOUBLE_EQ(y2, 95.0);

    // Nothing in use, nothing found: the flags stay as they were.
    found1 = found2 = false;
    x1 = -1.0;
    EXPECT_FALSE(CrossSlopeLines(0.0, 0.0, true, 1.0, false, 2.0, false, 5.0, 3.0, x1, y1, found1,
                                 x2, y2, found2));
    EXPECT_EQ(x1, -1.0);
}

TEST(SlopeLines, CatchPointLevelWithTheHingeIsKept) {
    // Rounding puts the crossing a hair inside the hinge.
    test::Random random(122);
    int kept = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const double hingeX = random.integer(0, 100000) * 0.01;
        const double hingeY = random.integer(0, 100000) * 0.01;
        const double ratio = random.integer(1, 40) * 0.25;
        const double pointX = hingeX + random.integer(1, 2000) * 0.01;
        double x1 = 0.0;
        double y1 = 0.0;
        double x2 = 0.0;
        double y2 = 0.0;
        bool found1 = false;
        bool found2 = false;
        (void)CrossSlopeLines(hingeX, hingeY, true, ratio, true, ratio, true, pointX, hingeY, x1,
                              y1, found1, x2, y2, found2);
        kept += found1 ? 1 : 0;
        if (found1) {
            EXPECT_NEAR(x1, hingeX, 1e-9);
        }
    }
    EXPECT_EQ(kept, 200);
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    bool found1 = false;
    bool found2 = false;
    EXPECT_TRUE(CrossSlopeLines(8.04, 292.39, true, 3.0, true, 3.0, true, 11.27, 292.39, x1, y1,
                                found1, x2, y2, found2));
    EXPECT_TRUE(found1);
}

TEST(SlopeLines, CatchPointOnSlopingGround) {
    double x = -1.0;
    double y = -1.0;
    double bearing = -1.0;
    // Ground falling to the right from (0, 1) to (10, -4), hinge (0, 0): the cut 1:1 meets it
    // where t = 1 - t / 2.
    EXPECT_EQ(CrossSlopeLineWithPoints(0.0, 0.0, true, 1.0, true, 2.0, true, 0.0, 1.0, 10.0, -4.0,
                                       x, y, bearing),
              kCatchOnCut);
    EXPECT_NEAR(x, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(y, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(bearing, 90.0 + 26.56505117707799, 1e-9);

    // Ground below the hinge, falling less steeply than the fill: the fill.
    EXPECT_EQ(CrossSlopeLineWithPoints(0.0, 0.0, true, 1.0, true, 2.0, true, 0.0, -1.0, 10.0, -2.0,
                                       x, y, bearing),
              kCatchOnFill);
    EXPECT_NEAR(y, -1.0 - x / 10.0, 1e-12);
    EXPECT_NEAR(y, -x / 2.0, 1e-12);

    // Equal ground points stand for level ground; with both slopes outward, the nearer height
    // wins, the cut on a tie.
    EXPECT_EQ(CrossSlopeLineWithPoints(0.0, 0.0, true, 1.0, true, 1.0, true, 4.0, 2.0, 4.0, 2.0, x,
                                       y, bearing),
              kCatchOnCut);
    EXPECT_EQ(bearing, 90.0);
    EXPECT_DOUBLE_EQ(x, 2.0);

    x = -1.0;
    // To the left, a fill meets ground above the hinge only on the right.
    EXPECT_EQ(CrossSlopeLineWithPoints(0.0, 0.0, false, 1.0, false, 1.0, true, 4.0, 2.0, 5.0, 2.0,
                                       x, y, bearing),
              kNoCatchPoint);
    EXPECT_EQ(x, -1.0);
}

// Ground that runs along a slope, or within a hair of it, left and right, near the origin and at
// the offsets and heights of a real section: the catch point is found to 1 mm where the ground
// leaves the slope at an angle that means anything, and never on ground that is the slope itself.
TEST(SlopeLines, GroundAlongTheSlopeGivesNoCatchPoint) {
    const double hinges[][2] = {{0.0, 0.0}, {-17.3, 1234.56}, {250.0, 4321.0}};
    test::Random random(1110);
    for (const auto& hinge : hinges) {
        for (const bool rightward : {true, false}) {
            for (const double turn : {0.0, 1e-14, 1e-12, 1e-9, 1e-6, 1e-3}) {
                for (int i = 0; i < 30; ++i) {
                    SCOPED_TRACE(testing::Message() << "hinge " << hinge[0] << " rightward "
                                                    << rightward << " turn " << turn << " " << i);
                    const double ratio = random.uniform(0.5, 4.0);
                    const double atCatch = random.uniform(1.0, 40.0);
                    const double before = random.uniform(0.5, 20.0);
                    const double after = random.uniform(0.5, 20.0);
                    const double sense = rightward ? 1.0 : -1.0;
                    // The cut rises by 1 for every `ratio` outwards; the ground crosses it at
                    // `atCatch` along it, turned by `turn` about that point.
                    const double length = std::hypot(ratio, 1.0);
                    const double angle = std::atan2(1.0, sense * ratio) + turn;
                    const double catchX = hinge[0] + sense * ratio * atCatch / length;
                    const double catchY = hinge[1] + atCatch / length;
                    const double x1 = catchX - before * std::cos(angle);
                    const double y1 = catchY - before * std::sin(angle);
                    const double x2 = catchX + after * std::cos(angle);
                    const double y2 = catchY + after * std::sin(angle);
                    double x = -1.0;
                    double y = -1.0;
                    double bearing = 0.0;
                    const int code =
                        CrossSlopeLineWithPoints(hinge[0], hinge[1], rightward, ratio, true, 1.0,
                                                 false, x1, y1, x2, y2, x, y, bearing);
                    if (turn == 0.0 || turn <= 1e-12) {
                        EXPECT_EQ(code, kNoCatchPoint);
                        continue;
                    }
                    if (turn >= 1e-6) {
                        ASSERT_EQ(code, kCatchOnCut);
                    }
                    if (code == kCatchOnCut) {
                        EXPECT_LT(std::hypot(x - catchX, y - catchY), 1e-3);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace zem_math
