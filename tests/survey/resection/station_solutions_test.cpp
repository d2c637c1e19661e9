#include <zemmath/survey/resection/station_solutions.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;

/// A point given as (p, q) = (East, North), the order in which the resection passes points.
struct Point {
    double p;
    double q;
};

Point placed(const Placement& placement, double north, double east) {
    struct NorthEast {
        double north;
        double east;
    };
    const auto at = placement.at<NorthEast>(north, east);
    return {at.east, at.north};
}

/// The placed point of a figure point drawn in [-half, half) north, then east.
Point drawPlaced(test::Random& random, const Placement& placement, double half) {
    const double north = random.uniform(-half, half);
    const double east = random.uniform(-half, half);
    return placed(placement, north, east);
}

/// A station within 200 m of the figure's origin in north and east, sighting `Known` points 20 to
/// 300 m from it, with its circle turned by `orientation` degrees.
template <std::size_t Known>
struct DrawnSetUp {
    Point station;
    std::array<Point, Known> known;
    double orientation;
};

template <std::size_t Known>
DrawnSetUp<Known> drawSetUp(test::Random& random, const Placement& placement) {
    DrawnSetUp<Known> setUp{};
    const double stationNorth = random.uniform(-200.0, 200.0);
    const double stationEast = random.uniform(-200.0, 200.0);
    setUp.station = placed(placement, stationNorth, stationEast);
    for (Point& point : setUp.known) {
        const double range = random.uniform(20.0, 300.0);
        const double bearing = random.uniform(0.0, 2.0 * std::acos(-1.0));
        point = placed(placement, stationNorth + range * std::cos(bearing),
                       stationEast + range * std::sin(bearing));
    }
    setUp.orientation = random.uniform(-400.0, 400.0);
    return setUp;
}

/// The direction from `from` to `to` in degrees from North towards East, read on a circle turned
/// by `orientation`.
double direction(const Point& from, const Point& to, double orientation) {
    const double azimuth = std::atan2(to.p - from.p, to.q - from.q) * 180.0 / std::acos(-1.0);
    return azimuth - orientation;
}

double distance(const Point& a, const Point& b) {
    return std::hypot(a.p - b.p, a.q - b.q);
}

/// The distance of `truth` from the nearer of the written results.
double nearestResult(const Point& truth, std::int32_t count, const Point& first,
                     const Point& second) {
    double best = count > 0 ? distance(truth, first) : HUGE_VAL;
    if (count > 1) {
        best = std::min(best, distance(truth, second));
    }
    return best;
}

TEST(StationFromThreeDirections, FindsTheStationOfRandomSetUps) {
    test::Random random(101);
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        int found = 0;
        int precise = 0;
        const int setUps = 2000;
        for (int i = 0; i < setUps; ++i) {
            const auto [station, known, orientation] = drawSetUp<3>(random, placement);
            Point first{-1.0, -1.0};
            Point second{-2.0, -2.0};
            std::int32_t count = -1;
            const bool ok = StationFromThreeDirections(
                known[0].p, known[0].q, direction(station, known[0], orientation), known[1].p,
                known[1].q, direction(station, known[1], orientation), known[2].p, known[2].q,
                direction(station, known[2], orientation), 10.0, first.p, first.q, second.p,
                second.q, count);
            ASSERT_EQ(ok, count == 1);
            // A second result is never written.
            ASSERT_EQ(second.p, -2.0);
            if (ok) {
                ++found;
                // Whatever is found is the station, never a known point.
                const double miss = distance(first, station);
                ASSERT_LT(miss, 1e-3) << "set-up " << i;
                precise += miss < 1e-7 ? 1 : 0;
            }
        }
        // Only set-ups on or near the danger circle fail or lose precision.
        EXPECT_GE(found, setUps * 99 / 100);
        EXPECT_GE(precise, found * 99 / 100);
    }
}

TEST(StationFromThreeDirections, NeverReturnsTheMiddlePoint) {
    // The loci of both angles pass through the middle point; rounding used to let it pass the
    // angle checks and come back as the station.
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Point station = placed(placement, 0.0, 0.0);
        const Point p1 = placed(placement, -30.0, -40.0);
        const Point p2 = placed(placement, 50.0, -40.0);
        const Point p3 = placed(placement, -40.0, -50.0);
        for (const double orientation : {0.0, 123.456}) {
            Point first{0.0, 0.0};
            Point second{0.0, 0.0};
            std::int32_t count = 0;
            ASSERT_TRUE(StationFromThreeDirections(p1.p, p1.q, direction(station, p1, orientation),
                                                   p2.p, p2.q, direction(station, p2, orientation),
                                                   p3.p, p3.q, direction(station, p3, orientation),
                                                   10.0, first.p, first.q, second.p, second.q,
                                                   count));
            EXPECT_EQ(count, 1);
            EXPECT_LT(distance(first, station), 1e-8);
        }
    }
}

TEST(StationFromThreeDirections, FailsOnTheDangerCircleAndOnALine) {
    // Station and known points on the circle of radius 50 about (0, 0).
    const auto onCircle = [](double degrees) {
        const double radians = degrees * std::acos(-1.0) / 180.0;
        return Point{50.0 * std::sin(radians), 50.0 * std::cos(radians)};
    };
    const Point station = onCircle(10.0);
    const Point p1 = onCircle(100.0);
    const Point p2 = onCircle(190.0);
    const Point p3 = onCircle(300.0);
    Point first{7.0, 7.0};
    Point second{7.0, 7.0};
    std::int32_t count = 5;
    EXPECT_FALSE(StationFromThreeDirections(
        p1.p, p1.q, direction(station, p1, 0.0), p2.p, p2.q, direction(station, p2, 0.0), p3.p,
        p3.q, direction(station, p3, 0.0), 10.0, first.p, first.q, second.p, second.q, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(first.p, 7.0);

    // Directions 0, 180, 0: both loci are straight lines, which meet only in the middle point.
    count = 5;
    EXPECT_FALSE(StationFromThreeDirections(0.0, 10.0, 0.0, 0.0, -10.0, 180.0, 5.0, 20.0, 0.0, 10.0,
                                            first.p, first.q, second.p, second.q, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(first.p, 7.0);
}

TEST(StationFromDirectionsAndDistance, OneOfItsSolutionsIsTheStation) {
    test::Random random(102);
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int i = 0; i < 500; ++i) {
            const auto [station, known, orientation] = drawSetUp<2>(random, placement);
            Point first{0.0, 0.0};
            Point second{0.0, 0.0};
            std::int32_t count = 0;
            const bool ok = StationFromDirectionsAndDistance(
                known[0].p, known[0].q, direction(station, known[0], orientation), known[1].p,
                known[1].q, direction(station, known[1], orientation), distance(station, known[1]),
                first.p, first.q, second.p, second.q, count);
            ASSERT_TRUE(ok) << "set-up " << i;
            ASSERT_GE(count, 1);
            ASSERT_LE(count, 2);
            EXPECT_LT(nearestResult(station, count, first, second), 1e-7) << "set-up " << i;
            // Every solution lies at the given distance from P2 and sees the given angle.
            EXPECT_TRUE(CheckDistancesToPoint(known[1].p, known[1].q, known[1].p, known[1].q,
                                              first.p, first.q, distance(station, known[1]),
                                              distance(station, known[1]), 1e-7));
            EXPECT_TRUE(checkAngleAtPoint(
                known[0].p, known[0].q, known[1].p, known[1].q, first.p, first.q,
                direction(station, known[1], 0.0) - direction(station, known[0], 0.0), 1e-6));
        }
    }
}

TEST(StationFromDirectionsAndDistance, TouchingAndImpossibleTriangles) {
    // P1 at (0, 0), P2 at (0, 100), distance 200 from P2: under an angle of 30 degrees at the
    // station the sine rule gives a right angle at P1, the only triangle; under 150 degrees none.
    struct Case {
        double gamma;
        std::int32_t count;
    };
    const Case cases[] = {{30.0, 1}, {-30.0, 1}, {150.0, 0}, {20.0, 2}, {40.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamma);
        Point first{9.0, 9.0};
        Point second{9.0, 9.0};
        std::int32_t count = 7;
        const bool ok =
            StationFromDirectionsAndDistance(0.0, 0.0, 10.0, 0.0, 100.0, 10.0 + c.gamma, 200.0,
                                             first.p, first.q, second.p, second.q, count);
        EXPECT_EQ(ok, c.count > 0);
        EXPECT_EQ(count, c.count);
        if (c.count == 0) {
            EXPECT_EQ(first.p, 9.0);
        }
        if (c.count == 1) {
            // 200 from P2, with the right angle at P1. The arc sine of a ratio one rounding below 1
            // is off by the root of the rounding, about 1e-8 rad.
            EXPECT_NEAR(std::hypot(first.p, first.q - 100.0), 200.0, 1e-9);
            EXPECT_NEAR(std::hypot(first.p, first.q), std::sqrt(30000.0), 1e-5);
            EXPECT_EQ(second.p, 9.0);
        }
    }
    Point first{9.0, 9.0};
    Point second{9.0, 9.0};
    std::int32_t count = 7;
    EXPECT_FALSE(StationFromDirectionsAndDistance(0.0, 0.0, 10.0, 0.0, 100.0, 20.0, 0.0, first.p,
                                                  first.q, second.p, second.q, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(StationFromDirectionsAndDistance(5.0, 5.0, 10.0, 5.0, 5.0, 20.0, 50.0, first.p,
                                                  first.q, second.p, second.q, count));
    EXPECT_EQ(count, 0);
}

TEST(StationFromTwoDistances, CrossingTouchingAndMissingCircles) {
    struct Case {
        double d1;
        double d2;
        std::int32_t count;
        Point expected; ///< the single point, when there is one
    };
    // P1 at (10, 20), P2 at (10, 120): 100 apart along q.
    const Case cases[] = {
        {60.0, 40.0, 1, {10.0, 80.0}},   // outside touch: on the segment, 60 from P1
        {30.0, 130.0, 1, {10.0, -10.0}}, // P2's circle holds P1's, touching beyond P1
        {130.0, 30.0, 1, {10.0, 150.0}}, // P1's circle holds P2's, touching beyond P2
        {50.0, 40.0, 0, {0.0, 0.0}},     // too short
        {20.0, 200.0, 0, {0.0, 0.0}},    // one inside the other
        {0.0, 100.0, 0, {0.0, 0.0}},     // no distance
        {80.0, 60.0, 2, {0.0, 0.0}},     // a 3-4-5 triangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << " " << c.d2);
        Point first{9.0, 9.0};
        Point second{9.0, 9.0};
        std::int32_t count = 7;
        const bool ok = StationFromTwoDistances(10.0, 20.0, c.d1, 10.0, 120.0, c.d2, first.p,
                                                first.q, second.p, second.q, count);
        EXPECT_EQ(ok, c.count > 0);
        EXPECT_EQ(count, c.count);
        if (c.count == 1) {
            EXPECT_NEAR(first.p, c.expected.p, 1e-9);
            EXPECT_NEAR(first.q, c.expected.q, 1e-9);
            EXPECT_EQ(second.p, 9.0);
        } else if (c.count == 2) {
            // Left of P1 -> P2 (towards -p) first, then right.
            EXPECT_NEAR(first.p, 10.0 - 48.0, 1e-9);
            EXPECT_NEAR(first.q, 20.0 + 64.0, 1e-9);
            EXPECT_NEAR(second.p, 10.0 + 48.0, 1e-9);
            EXPECT_NEAR(second.q, 20.0 + 64.0, 1e-9);
        } else {
            EXPECT_EQ(first.p, 9.0);
            EXPECT_EQ(second.p, 9.0);
        }
    }
}

TEST(StationFromTwoDistances, OneSolutionIsTheStationOnTheGrid) {
    test::Random random(103);
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int i = 0; i < 500; ++i) {
            const Point station = drawPlaced(random, placement, 200.0);
            const Point a = drawPlaced(random, placement, 200.0);
            const Point b = drawPlaced(random, placement, 200.0);
            Point first{0.0, 0.0};
            Point second{0.0, 0.0};
            std::int32_t count = 0;
            ASSERT_TRUE(StationFromTwoDistances(a.p, a.q, distance(a, station), b.p, b.q,
                                                distance(b, station), first.p, first.q, second.p,
                                                second.q, count));
            EXPECT_LT(nearestResult(station, count, first, second), 1e-6) << "set-up " << i;
        }
    }
}

TEST(CheckAngleAtPoint, FoldsTheDifferenceOnce) {
    // Seen from (0, 0): A due North, B due East, so the angle from A to B is 90 degrees.
    EXPECT_TRUE(checkAngleAtPoint(0.0, 10.0, 10.0, 0.0, 0.0, 0.0, 90.0, 1e-9));
    EXPECT_TRUE(checkAngleAtPoint(0.0, 10.0, 10.0, 0.0, 0.0, 0.0, 450.0, 1e-9));
    EXPECT_FALSE(checkAngleAtPoint(0.0, 10.0, 10.0, 0.0, 0.0, 0.0, 810.0, 1e-9));
    // 359 degrees counts as -1: A at azimuth 1, B at azimuth 0.
    const double rad = std::acos(-1.0) / 180.0;
    EXPECT_TRUE(checkAngleAtPoint(std::sin(rad), std::cos(rad), 0.0, 1.0, 0.0, 0.0, 359.0, 1e-6));
    EXPECT_TRUE(checkAngleAtPoint(std::sin(rad), std::cos(rad), 0.0, 1.0, 0.0, 0.0, -1.0, 1e-6));
    EXPECT_FALSE(checkAngleAtPoint(std::sin(rad), std::cos(rad), 0.0, 1.0, 0.0, 0.0, 1.0, 1.5));
    // Strict: a difference equal to the tolerance fails.
    EXPECT_FALSE(checkAngleAtPoint(0.0, 10.0, 10.0, 0.0, 0.0, 0.0, 88.0, 2.0));
}

TEST(CheckDistancesToPoint, BothDistancesMustMatchStrictly) {
    EXPECT_TRUE(CheckDistancesToPoint(0.0, 0.0, 3.0, 0.0, 0.0, 4.0, 4.0, 5.0, 1e-9));
    EXPECT_FALSE(CheckDistancesToPoint(0.0, 0.0, 3.0, 0.0, 0.0, 4.0, 4.0, 5.1, 0.05));
    EXPECT_FALSE(CheckDistancesToPoint(0.0, 0.0, 3.0, 0.0, 0.0, 4.0, 4.5, 5.0, 0.5));
    EXPECT_TRUE(CheckDistancesToPoint(0.0, 0.0, 3.0, 0.0, 0.0, 4.0, 4.5, 5.0, 0.5001));
}

} // namespace
} // namespace zem_math
