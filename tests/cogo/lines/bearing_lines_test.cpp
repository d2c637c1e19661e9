#include <zemmath/cogo/lines/bearing_lines.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(BearingLines, LineThroughAPointAtABearing) {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    EXPECT_EQ(DefineLineByBearing(0.0, 5.0, 0.0, a, b, c), 5.0);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(b, 0.0);
    // At 30 degrees every point (x, y) + t (sin 30, cos 30) lies on the line.
    DefineLineByBearing(30.0, 3.0, 4.0, a, b, c);
    const double t = 7.0;
    EXPECT_NEAR(a * (3.0 + t * 0.5) + b * (4.0 + t * std::sqrt(0.75)), c, 1e-12);
}

TEST(BearingLines, CrossingOfTwoBearings) {
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(CrossTwoBearings(5.0, 0.0, 0.0, 0.0, 7.0, 90.0, x, y));
    EXPECT_NEAR(x, 5.0, 1e-12);
    EXPECT_NEAR(y, 7.0, 1e-12);
    ASSERT_TRUE(CrossTwoBearings(0.0, 0.0, 45.0, 10.0, 0.0, 315.0, x, y));
    EXPECT_NEAR(x, 5.0, 1e-12);
    EXPECT_NEAR(y, 5.0, 1e-12);
    EXPECT_FALSE(CrossTwoBearings(0.0, 0.0, 45.0, 10.0, 0.0, 225.0, x, y));
    EXPECT_EQ(x, 1e30);
    EXPECT_EQ(y, 1e30);
}

using Exact = boost::multiprecision::cpp_bin_float_50;

/// How far (`x`, `y`) lies from the crossing, in 50 digits, of the sights from (`east1`,
/// `north1`) at `bearing1` and from (`east2`, `north2`) at `bearing2`, bearings in degrees.
double missOfTheCrossing(double east1, double north1, double bearing1, double east2, double north2,
                         double bearing2, double x, double y) {
    const Exact degree = boost::multiprecision::acos(Exact(-1)) / 180;
    const Exact s1 = sin(bearing1 * degree);
    const Exact c1 = cos(bearing1 * degree);
    const Exact s2 = sin(bearing2 * degree);
    const Exact c2 = cos(bearing2 * degree);
    const Exact t =
        ((Exact(east2) - east1) * c2 - (Exact(north2) - north1) * s2) / (s1 * c2 - c1 * s2);
    return static_cast<double>(hypot(Exact(x) - (east1 + t * s1), Exact(y) - (north1 + t * c1)));
}

// Against the same lines in 50 digits, at the origin and on the grid, both senses, at every angle
// down to one line: a crossing is as good on the grid as at the origin, and lines too nearly one
// are refused.
TEST(BearingLines, CrossesWeakFiguresOrRefusesThem) {
    struct Angle {
        double degrees;
        int expected; ///< 1 crossing, 0 refused, -1 either.
    };
    const Angle angles[] = {{20.0, 1},   {1e-3, 1},  {1e-6, 1},  {1e-8, -1},
                            {1e-10, -1}, {1e-12, 0}, {1e-14, 0}, {0.0, 0}};
    test::Random random(1055);
    for (const test::Placement& placement : test::kPlacements) {
        for (const Angle& angle : angles) {
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 50; ++i) {
                    SCOPED_TRACE(testing::Message() << placement.name << " angle " << angle.degrees
                                                    << " sense " << sense << " case " << i);
                    const double north1 = placement.originNorth + random.uniform(-300.0, 300.0);
                    const double east1 = placement.originEast + random.uniform(-300.0, 300.0);
                    const double north2 = placement.originNorth + random.uniform(-300.0, 300.0);
                    const double east2 = placement.originEast + random.uniform(-300.0, 300.0);
                    const double bearing1 = random.uniform(0.0, 360.0);
                    const double bearing2 = bearing1 + sense * angle.degrees;
                    double x = 0.0;
                    double y = 0.0;
                    const bool crosses =
                        CrossTwoBearings(east1, north1, bearing1, east2, north2, bearing2, x, y);
                    if (angle.expected >= 0) {
                        ASSERT_EQ(crosses, angle.expected == 1);
                    }
                    if (!crosses) {
                        EXPECT_EQ(x, 1e30);
                        continue;
                    }
                    const double miss =
                        missOfTheCrossing(east1, north1, bearing1, east2, north2, bearing2, x, y);
                    // Nearly parallel lines cross far away: to 1 mm, or to a millionth of the
                    // distance.
                    const double reach =
                        static_cast<double>(hypot(Exact(x) - east1, Exact(y) - north1));
                    ASSERT_LT(miss, std::max(1e-3, 1e-6 * reach));
                    if (angle.degrees >= 20.0) {
                        EXPECT_LT(miss, 1e-9);
                    }
                }
            }
        }
    }
}

// Sights from points 0.5 to 30 km from their crossing, on the same or on opposite sides of it,
// near the origin and on the grid: at 2e-7 rad and more every crossing is taken, to 1 mm or a
// millionth of its distance against 50 digits, however much farther one point lies than the
// other; at 1e-9 rad none is.
TEST(BearingLines, SightsOfHalfAKilometreToThirtyAreTakenOrRefusedByTheirAngle) {
    const double kDegree = std::acos(-1.0) / 180.0;
    test::Random random(1056);
    for (const test::Placement& placement : {test::kPlacements[0], test::kPlacements[2]}) {
        for (const double angle : {1e-9, 2e-7, 1e-6}) {
            for (int i = 0; i < 400; ++i) {
                SCOPED_TRACE(testing::Message()
                             << placement.name << " angle " << angle << " case " << i);
                const double north = placement.originNorth + random.uniform(-100.0, 100.0);
                const double east = placement.originEast + random.uniform(-100.0, 100.0);
                // The extremes of the range, then drawn distances.
                const double d1 = i == 0 ? 30000.0 : random.uniform(500.0, 30000.0);
                const double d2 = i == 0 ? 500.0 : random.uniform(500.0, 30000.0);
                const double b1 = random.uniform(0.0, 360.0);
                const double b2 = b1 + random.sign() * angle / kDegree;
                const double side = random.sign();
                const double north1 = north + d1 * std::cos(b1 * kDegree);
                const double east1 = east + d1 * std::sin(b1 * kDegree);
                const double north2 = north + side * d2 * std::cos(b2 * kDegree);
                const double east2 = east + side * d2 * std::sin(b2 * kDegree);
                // Each sight looks along its line, towards the crossing or away from it.
                const double bearing1 = std::fmod(b1 + 180.0, 360.0);
                const double bearing2 = std::fmod(b2 + 180.0, 360.0);
                double x = 0.0;
                double y = 0.0;
                const bool crosses =
                    CrossTwoBearings(east1, north1, bearing1, east2, north2, bearing2, x, y);
                if (angle < 1e-8) {
                    EXPECT_FALSE(crosses);
                    continue;
                }
                ASSERT_TRUE(crosses) << "at " << d1 << " m and " << d2 << " m";
                const double miss =
                    missOfTheCrossing(east1, north1, bearing1, east2, north2, bearing2, x, y);
                EXPECT_LT(miss, std::max(1e-3, 1e-6 * std::min(d1, d2)));
            }
        }
    }
}

} // namespace
} // namespace zem_math
