#include <zemmath/survey/observations/sight_intersections.h>

#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using namespace test;

/// A point `t` of the way from `a` to `b`, in all three coordinates.
Triple lerp(const Triple& a, const Triple& b, double t) {
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

constexpr double kAngle1 = 57.3;
constexpr double kAngle2 = 12.1; // orientation 45.2
constexpr double kHi = 1.55;
constexpr double kHt = 1.8;

// The crossing is found from both ends of the line, inside and outside the segment, and takes
// the height of the sloping line there.
TEST(IntersectDirectionWithLine, FindsTheCrossingOnTheSlopingLine) {
    const double orientation = kAngle1 - kAngle2;
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple station = place(placement, 0.0, 0.0, 50.0);
        const Triple p = place(placement, 40.0, -30.0, 10.0);
        const Triple q = place(placement, 25.0, 35.0, 12.0);
        for (const double t : {-0.7, 0.2, 0.5, 0.8, 1.6}) {
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(testing::Message() << "t " << t << " reversed " << reversed);
                const Triple truth = lerp(p, q, t);
                const Triple& from = reversed ? q : p;
                const Triple& to = reversed ? p : q;
                Triple result = kUntouched;
                ASSERT_EQ(IntersectDirectionWithLine(
                              station.data(), kAngle1, kAngle2, from.data(), to.data(),
                              directionTo(station, orientation, truth), result.data()),
                          1);
                EXPECT_LT(planDistance(result, truth), 2e-8);
                EXPECT_NEAR(result[2], truth[2], 1e-9);
            }
        }
    }
}

// Between P and Q the height rises from P towards Q; it must not fall back towards the nearer end.
TEST(IntersectDirectionWithLine, HeightRisesSteadilyAlongTheSegment) {
    const Triple station = {0.0, 0.0, 0.0};
    const Triple p = {10.0, -5.0, 10.0};
    const Triple q = {10.0, 5.0, 12.0};
    struct Case {
        double east;
        double height;
    };
    for (const Case c : {Case{-3.0, 10.4}, Case{-0.001, 10.9998}, Case{0.001, 11.0002},
                         Case{4.0, 11.8}, Case{10.0, 13.0}, Case{-8.0, 9.4}}) {
        SCOPED_TRACE(c.east);
        Triple result = kUntouched;
        const double direction = std::atan2(c.east, 10.0) / kRad;
        ASSERT_EQ(IntersectDirectionWithLine(station.data(), 0.0, 0.0, p.data(), q.data(),
                                             direction, result.data()),
                  1);
        EXPECT_NEAR(result[1], c.east, 1e-12);
        EXPECT_NEAR(result[2], c.height, 1e-12);
    }
}

TEST(IntersectDirectionWithLine, RefusesSightsThatMissTheLine) {
    const Triple p = {10.0, -5.0, 0.0};
    const Triple q = {10.0, 5.0, 0.0};
    struct Case {
        const char* name;
        Triple station;
        double direction;
    };
    const Case cases[] = {
        {"station on the line", {10.0, 20.0, 0.0}, 270.0},
        {"sight parallel to the line", {0.0, 0.0, 0.0}, 90.0},
        {"line behind the station", {0.0, 0.0, 0.0}, 180.0},
        {"line behind, seen from beyond it", {20.0, 0.0, 0.0}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Triple result = kUntouched;
        EXPECT_EQ(IntersectDirectionWithLine(c.station.data(), 0.0, 0.0, p.data(), q.data(),
                                             c.direction, result.data()),
                  0);
        EXPECT_EQ(result, kUntouched);
    }
}

TEST(IntersectDirectionWithLineObs, CrossesTheLineThroughTwoTargets) {
    const double orientation = kAngle1 - kAngle2;
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple station = place(placement, 0.0, 0.0, 50.0);
        const Triple t1 = place(placement, 40.0, -30.0, 48.0);
        const Triple t2 = place(placement, 25.0, 35.0, 53.0);
        const TPolarObservation o1 = observe(station, orientation, kHi - kHt, t1);
        const TPolarObservation o2 = observe(station, orientation, kHi - kHt, t2);
        for (const double t : {-0.5, 0.3, 1.4}) {
            SCOPED_TRACE(t);
            const Triple truth = lerp(t1, t2, t);
            Triple result = kUntouched;
            ASSERT_EQ(IntersectDirectionWithLineObs(station.data(), kAngle1, kAngle2, kHi, kHt, o1,
                                                    o2, directionTo(station, orientation, truth),
                                                    123.0, result.data()),
                      1);
            EXPECT_LT(planDistance(result, truth), 2e-8);
            EXPECT_NEAR(result[2], truth[2], 1e-8);
        }
    }
}

// A line that runs due south is as good as one that runs north.
TEST(IntersectDirectionWithLineObs, AcceptsALineRunningDueSouth) {
    const Triple station = {0.0, 0.0, 100.0};
    const TPolarObservation northEast = {45.0, 90.0, 10.0};
    const TPolarObservation southEast = {135.0, 90.0, 10.0};
    const double expectedEast = 10.0 * std::sqrt(0.5);
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        Triple result = kUntouched;
        ASSERT_EQ(IntersectDirectionWithLineObs(
                      station.data(), 0.0, 0.0, 1.5, 1.5, swapped ? southEast : northEast,
                      swapped ? northEast : southEast, 90.0, 0.0, result.data()),
                  1);
        EXPECT_NEAR(result[0], 0.0, 1e-12);
        EXPECT_NEAR(result[1], expectedEast, 1e-12);
        EXPECT_NEAR(result[2], 100.0, 1e-12);
    }
    Triple result = kUntouched;
    EXPECT_EQ(IntersectDirectionWithLineObs(station.data(), 0.0, 0.0, 1.5, 1.5, northEast,
                                            southEast, 0.0, 0.0, result.data()),
              0)
        << "a sight parallel to the line";
    EXPECT_EQ(IntersectDirectionWithLineObs(station.data(), 0.0, 0.0, 1.5, 1.5, northEast,
                                            southEast, 270.0, 0.0, result.data()),
              0)
        << "a sight away from the line";
    EXPECT_EQ(result, kUntouched);
}

TEST(IntersectTwoLines3D, CrossesWithTheHeightOfTheFirstLine) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple p0 = place(placement, 0.0, 0.0, 5.0);
        const Triple p1 = place(placement, 20.0, 10.0, 7.0);
        const Triple p2 = place(placement, 50.0, -20.0, 99.0);
        for (const double t : {-0.4, 0.35, 2.5}) {
            SCOPED_TRACE(t);
            const Triple truth = lerp(p0, p1, t);
            const Triple p3 = lerp(p2, truth, 0.6);
            Triple result = kUntouched;
            IntersectTwoLines3D(p0.data(), p1.data(), p2.data(), p3.data(), result.data());
            EXPECT_LT(planDistance(result, truth), 2e-8);
            EXPECT_NEAR(result[2], truth[2], 1e-8);
        }
        if (placement.turnDegrees != 0.0) {
            continue; // turned, the two azimuths differ by their rounding
        }
        Triple result = kUntouched;
        const Triple p4 = {p2[0] + p1[0] - p0[0], p2[1] + p1[1] - p0[1], 0.0};
        IntersectTwoLines3D(p0.data(), p1.data(), p2.data(), p4.data(), result.data());
        EXPECT_EQ(result[0], 1e30) << "parallel lines";
        EXPECT_EQ(result[1], 1e30);
    }
}

TEST(IntersectTwoLines3DObs, CrossesTwoObservedLines) {
    const double orientation = kAngle1 - kAngle2;
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple station = place(placement, 0.0, 0.0, 50.0);
        const Triple truth = place(placement, 30.0, 12.0, 52.0);
        const Triple a = place(placement, 45.0, 30.0, 53.0);
        const Triple c = place(placement, 10.0, 25.0, 49.0);
        const Triple t1 = lerp(truth, a, 0.2);
        const Triple t2 = lerp(truth, a, 1.0);
        const Triple t3 = lerp(truth, c, -0.5);
        const Triple t4 = lerp(truth, c, 0.7);
        auto seen = [&](const Triple& t) { return observe(station, orientation, kHi - kHt, t); };
        Triple result = kUntouched;
        ASSERT_EQ(IntersectTwoLines3DObs(station.data(), kAngle1, kAngle2, kHi, kHt, seen(t1),
                                         seen(t2), seen(t3), seen(t4), result.data()),
                  1);
        EXPECT_LT(planDistance(result, truth), 2e-8);
        EXPECT_NEAR(result[2], truth[2], 1e-8);

        // The two lines' heights at the crossing are averaged.
        Triple lowered = t3;
        lowered[2] -= 2.0;
        Triple loweredEnd = t4;
        loweredEnd[2] -= 2.0;
        ASSERT_EQ(IntersectTwoLines3DObs(station.data(), kAngle1, kAngle2, kHi, kHt, seen(t1),
                                         seen(t2), seen(lowered), seen(loweredEnd), result.data()),
                  1);
        EXPECT_NEAR(result[2], truth[2] - 1.0, 1e-8);
    }
    // Two sights along one line: the lines through their targets do not cross.
    const Triple station = {0.0, 0.0, 0.0};
    Triple untouched = kUntouched;
    EXPECT_EQ(IntersectTwoLines3DObs(station.data(), 0.0, 0.0, 0.0, 0.0, {0.0, 90.0, 10.0},
                                     {180.0, 90.0, 10.0}, {0.0, 90.0, 5.0}, {0.0, 90.0, 15.0},
                                     untouched.data()),
              0);
    EXPECT_EQ(untouched, kUntouched);
}

TEST(ProjectObservedPointOnLine, DropsAPerpendicularOnTheObservedLine) {
    const double orientation = kAngle1 - kAngle2;
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple station = place(placement, 0.0, 0.0, 50.0);
        const Triple t1 = place(placement, 40.0, -30.0, 48.0);
        const Triple t2 = place(placement, 40.0, 30.0, 54.0);
        // Foot at a fifth of the way from T1, with the third target 3 m off the line either side.
        const Triple foot = lerp(t1, t2, 0.2);
        for (const double off : {-3.0, 3.0}) {
            SCOPED_TRACE(off);
            const Triple t3 = place(placement, 40.0 + off, -18.0, 20.0);
            Triple result = kUntouched;
            ASSERT_EQ(ProjectObservedPointOnLine(station.data(), kAngle1, kAngle2, kHi, kHt,
                                                 observe(station, orientation, kHi - kHt, t1),
                                                 observe(station, orientation, kHi - kHt, t2),
                                                 observe(station, orientation, kHi - kHt, t3),
                                                 result.data()),
                      1);
            EXPECT_LT(planDistance(result, foot), 2e-8);
            EXPECT_NEAR(result[2], foot[2], 1e-8);
        }
    }
    // A line due south, and a third sight pointing away from it.
    const Triple station = {0.0, 0.0, 0.0};
    const TPolarObservation northEast = {45.0, 90.0, 10.0};
    const TPolarObservation southEast = {135.0, 90.0, 10.0};
    Triple result = kUntouched;
    ASSERT_EQ(ProjectObservedPointOnLine(station.data(), 0.0, 0.0, 0.0, 0.0, northEast, southEast,
                                         {80.0, 90.0, 9.0}, result.data()),
              1);
    EXPECT_NEAR(result[0], 9.0 * std::cos(80.0 * kRad), 1e-12);
    EXPECT_NEAR(result[1], 10.0 * std::sqrt(0.5), 1e-12);
    Triple untouched = kUntouched;
    EXPECT_EQ(ProjectObservedPointOnLine(station.data(), 0.0, 0.0, 0.0, 0.0, northEast, southEast,
                                         {260.0, 90.0, 9.0}, untouched.data()),
              0);
    EXPECT_EQ(untouched, kUntouched);
}

} // namespace
} // namespace zem_math
