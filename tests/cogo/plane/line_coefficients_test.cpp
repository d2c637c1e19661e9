#include <zemmath/cogo/plane/line_coefficients.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>
#include <limits>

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

using Exact = boost::multiprecision::cpp_bin_float_50;

/// Where the lines cross, from their coefficients as given, in 50 digits; false when they are
/// exactly parallel.
bool exactCrossing(const TLineCoefficients& l1, const TLineCoefficients& l2, Exact& north,
                   Exact& east) {
    const Exact determinant = Exact(l1.a) * l2.b - Exact(l1.b) * l2.a;
    if (determinant == 0) {
        return false;
    }
    north = (Exact(l2.c) * l1.b - Exact(l1.c) * l2.b) / determinant;
    east = (Exact(l1.c) * l2.a - Exact(l2.c) * l1.a) / determinant;
    return true;
}

/// The crossing comes back within 1 mm of the exact one wherever a double can hold it to 1 mm,
/// and is refused where it cannot, or where the lines are exactly parallel.
void expectExactCrossing(const TLineCoefficients& l1, const TLineCoefficients& l2) {
    Exact north;
    Exact east;
    C2DPoint crossing(-1.0, -1.0);
    const bool answered = FindLineIntersection(l1, l2, crossing);
    if (!exactCrossing(l1, l2, north, east)) {
        EXPECT_FALSE(answered);
        EXPECT_EQ(crossing.x, -1.0);
        return;
    }
    const double reach =
        std::max(std::abs(static_cast<double>(north)), std::abs(static_cast<double>(east)));
    if (reach < 1e12) {
        ASSERT_TRUE(answered) << "exact crossing " << north << ", " << east;
    } else if (reach > 2e13) {
        EXPECT_FALSE(answered) << "exact crossing " << north << ", " << east;
    }
    if (answered) {
        const Exact dn = Exact(crossing.x) - north;
        const Exact de = Exact(crossing.y) - east;
        EXPECT_LT(static_cast<double>(sqrt(dn * dn + de * de)), 1e-3)
            << "exact crossing " << north << ", " << east;
    } else {
        EXPECT_EQ(crossing.x, -1.0);
    }
}

/// The line with the unit normal at `normalAzimuth` through (`north`, `east`).
TLineCoefficients lineThrough(double north, double east, double normalAzimuth) {
    const double a = std::cos(normalAzimuth);
    const double b = std::sin(normalAzimuth);
    return {a, b, -(a * north + b * east)};
}

// Two lines crossing at a point near the origin or on the grid, at angles from half a radian down
// to 1e-12, turned from lying across the point's position vector to odd turns, in both senses:
// the crossing of the coefficients as given comes back to 1 mm, however far the lines lie from
// the origin. Among them the lines a second apart across the grid point, and those 3e-9 rad apart
// turned by 1.2 rad.
TEST(LineCoefficients, CrossingIsTheExactCrossingOfTheCoefficientsHoweverTurned) {
    const double angles[] = {0.5, 1e-3, 5e-6, 1e-7, 4.5e-9, 3e-9, 1e-9, 1e-12};
    const double turns[] = {0.0, 1.2, -2.9, 0.5 * std::acos(-1.0)};
    test::Random random(104);
    for (const test::Placement& placement : test::kPlacements) {
        for (const double angle : angles) {
            for (const double turn : turns) {
                for (const double sense : {1.0, -1.0}) {
                    for (int i = 0; i < 10; ++i) {
                        SCOPED_TRACE(testing::Message()
                                     << placement.name << " angle " << angle << " turn " << turn
                                     << " sense " << sense << " case " << i);
                        const double north = random.uniform(-1000.0, 1000.0);
                        const double east = random.uniform(-1000.0, 1000.0);
                        const C2DPoint point = i == 0 ? placement.at<C2DPoint>(0.0, 0.0)
                                                      : placement.at<C2DPoint>(north, east);
                        const double across = std::atan2(point.y, point.x) + turn;
                        const TLineCoefficients first =
                            lineThrough(point.x, point.y, across + sense * 0.5 * angle);
                        const TLineCoefficients second =
                            lineThrough(point.x, point.y, across - sense * 0.5 * angle);
                        expectExactCrossing(first, second);
                        expectExactCrossing(second, first);
                    }
                }
            }
        }
    }
}

// Lines through different pairs of points of one line, near the origin and on the grid, at odd
// bearings: their coefficients differ only by rounding, and they are judged as the two lines
// that those coefficients describe.
TEST(LineCoefficients, LinesThatAreOneButForRoundingAreJudgedAsGiven) {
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
            expectExactCrossing(first, second);
        }
    }
}

// Coefficients that a computation in plain doubles gets wrong or cannot hold, and those that
// are parallel as they stand.
TEST(LineCoefficients, HostileCoefficientsAreExactOrRefused) {
    const double huge = std::ldexp(1.0, 600);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        TLineCoefficients first;
        TLineCoefficients second;
        bool crosses;
    } cases[] = {
        // 4.5e-9 rad apart on the grid: plain doubles answer 0.146 m from the exact crossing.
        {"grid, 4.5e-9 rad",
         {-0.4521781045191146, -0.8919276662339277, 2887727.0779316016},
         {-0.45217810051322244, -0.8919276682647838, 2887727.0573150213},
         true},
        {"crossing 1e11 m away", {0.0, -1.0, 0.0}, {1e-16, -1.0, 1e-5}, true},
        // Lines running east across the grid point, 1e-20 rad apart: double-double arithmetic
        // holds their crossing there down to about 6e-22 rad.
        {"grid, 1e-20 rad",
         {1.0, 1e-9, -(5400000.0 + 1e-9 * 500000.0)},
         {1.0, 1e-9 + 1e-20, -(5400000.0 + (1e-9 + 1e-20) * 500000.0)},
         true},
        {"coefficients near 2^600", {huge, 2.0 * huge, -3.0 * huge}, {-2.0, 1.0, 5.0}, true},
        {"one line times 3", {0.3, -1.0, 7.1}, {0.9, -3.0, 21.3}, true},
        {"crossing 1e14 m away", {0.0, -1.0, 0.0}, {1e-16, -1.0, 1e-2}, false},
        {"parallel", {0.3, -1.0, 7.0}, {0.3, -1.0, 9.0}, false},
        {"one line", {0.3, -1.0, 7.0}, {0.3, -1.0, 7.0}, false},
        {"no normal", {0.0, 0.0, 7.0}, {0.3, -1.0, 9.0}, false},
        {"determinant below the smallest normal", {1e-160, 0.0, 1e-160}, {0.0, 1e-160, 0.0}, false},
        {"not finite", {nan, -1.0, 7.0}, {0.3, -1.0, 9.0}, false},
        {"infinite", {0.3, -1.0, std::numeric_limits<double>::infinity()}, {1.0, 1.0, 0.0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        C2DPoint crossing(-1.0, -1.0);
        ASSERT_EQ(FindLineIntersection(c.first, c.second, crossing), c.crosses);
        if (c.crosses) {
            expectExactCrossing(c.first, c.second);
            expectExactCrossing(c.second, c.first);
        } else {
            EXPECT_EQ(crossing.x, -1.0);
        }
    }
}

} // namespace
} // namespace zem_math
