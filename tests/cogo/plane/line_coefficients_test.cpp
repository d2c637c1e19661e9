#include <zemmath/cogo/plane/line_coefficients.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

/// a x + b y + c in exact arithmetic, so that only the coefficients are judged.
double residual(const TLineCoefficients& line, double x, double y) {
    using Exact = boost::multiprecision::cpp_bin_float_50;
    return static_cast<double>(Exact(line.a) * x + Exact(line.b) * y + line.c);
}

TEST(LineCoefficients, LineMeetsItsOwnPointsAtGridCoordinates) {
    test::Random random(102);
    for (const double spacing : {1.0, 0.1, 0.01}) {
        SCOPED_TRACE(spacing);
        for (int trial = 0; trial < 300; ++trial) {
            const double x1 = test::kGridNorth + random.uniform(-1000.0, 1000.0);
            const double y1 = test::kGridEast + random.uniform(-1000.0, 1000.0);
            const double angle = random.uniform(0.3, 1.2);
            const double azimuth = angle * random.sign();
            const double x2 = x1 + spacing * std::cos(azimuth);
            const double y2 = y1 + spacing * std::sin(azimuth);
            TLineCoefficients line;
            ASSERT_TRUE(FindLineByTwoPoints(x1, y1, x2, y2, line));
            EXPECT_EQ(line.b, -1.0);
            // With b = -1 the residual is the miss in East.
            EXPECT_NEAR(residual(line, x1, y1), 0.0, 2e-9);
            EXPECT_NEAR(residual(line, x2, y2), 0.0, 2e-9);
        }
    }
}

TEST(LineCoefficients, NorthRunningLineAndItsPerpendicular) {
    TLineCoefficients line;
    ASSERT_TRUE(FindLineByTwoPoints(7.0, 1.0, 7.0, 5.0, line));
    EXPECT_EQ(line.a, -1.0);
    EXPECT_EQ(line.b, 0.0);
    EXPECT_EQ(line.c, 7.0);

    TLineCoefficients perpendicular;
    ASSERT_TRUE(FindPerpendicularLine(line, 3.0, 4.0, perpendicular));
    EXPECT_EQ(perpendicular.a, 0.0);
    EXPECT_TRUE(std::signbit(perpendicular.a));
    EXPECT_EQ(perpendicular.b, -1.0);
    EXPECT_EQ(perpendicular.c, 4.0);

    C2DPoint crossing;
    ASSERT_TRUE(FindLineIntersection(line, perpendicular, crossing));
    EXPECT_DOUBLE_EQ(crossing.x, 7.0);
    EXPECT_DOUBLE_EQ(crossing.y, 4.0);
}

TEST(LineCoefficients, IdenticalPointsAndParallelLinesFail) {
    TLineCoefficients line{1.0, 2.0, 3.0};
    EXPECT_FALSE(FindLineByTwoPoints(4.0, 5.0, 4.0, 5.0, line));
    EXPECT_EQ(line.c, 3.0);

    TLineCoefficients first;
    TLineCoefficients second;
    ASSERT_TRUE(FindLineByTwoPoints(0.0, 0.0, 1.0, 2.0, first));
    ASSERT_TRUE(FindLineByTwoPoints(5.0, 0.0, 6.0, 2.0, second));
    C2DPoint crossing(-1.0, -1.0);
    EXPECT_FALSE(FindLineIntersection(first, second, crossing));
    EXPECT_EQ(crossing.x, -1.0);
}

TEST(LineCoefficients, PerpendicularsCrossAtTheFoot) {
    TLineCoefficients line;
    ASSERT_TRUE(FindLineByTwoPoints(0.0, 0.0, 4.0, 2.0, line));
    TLineCoefficients perpendicular;
    ASSERT_TRUE(FindPerpendicularLine(line, 0.0, 5.0, perpendicular));
    C2DPoint foot;
    ASSERT_TRUE(FindLineIntersection(line, perpendicular, foot));
    EXPECT_NEAR(foot.x, 2.0, 1e-12);
    EXPECT_NEAR(foot.y, 1.0, 1e-12);
}

// Two lines through different pairs of points of one line, near the origin and on the grid, at
// odd bearings: their coefficients differ only by rounding, and no crossing comes back.
TEST(LineCoefficients, LinesThatAreOneDoNotCross) {
    test::Random random(103);
    for (const test::Placement& placement : test::kPlacements) {
        for (int i = 0; i < 200; ++i) {
            SCOPED_TRACE(testing::Message() << placement.name << " case " << i);
            const double bearing = random.uniform(0.0, 2.0 * std::acos(-1.0));
            const double t[4] = {random.uniform(-300.0, 300.0), random.uniform(-300.0, 300.0),
                                 random.uniform(-300.0, 300.0), random.uniform(-300.0, 300.0)};
            if (std::abs(t[1] - t[0]) < 1.0 || std::abs(t[3] - t[2]) < 1.0) {
                continue;
            }
            const double n0 = random.uniform(-100.0, 100.0);
            const double e0 = random.uniform(-100.0, 100.0);
            C2DPoint p[4];
            for (int k = 0; k < 4; ++k) {
                p[k] = placement.at<C2DPoint>(n0 + t[k] * std::cos(bearing),
                                              e0 + t[k] * std::sin(bearing));
            }
            TLineCoefficients first;
            TLineCoefficients second;
            ASSERT_TRUE(FindLineByTwoPoints(p[0].x, p[0].y, p[1].x, p[1].y, first));
            ASSERT_TRUE(FindLineByTwoPoints(p[2].x, p[2].y, p[3].x, p[3].y, second));
            C2DPoint crossing(-1.0, -1.0);
            EXPECT_FALSE(FindLineIntersection(first, second, crossing));
            EXPECT_EQ(crossing.x, -1.0);
        }
    }
}

} // namespace
} // namespace zem_math
