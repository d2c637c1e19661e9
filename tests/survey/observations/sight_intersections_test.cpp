#include <zemmath/survey/observations/sight_intersections.h>

#include <tests/support/random.h>
#include <tests/survey/observations/observation_fixture.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

/// A figure drawn relative to its station: the crossing of two lines, two targets on each, and the
/// observations of the targets, taken from the station in the figure's own small numbers so that
/// they keep every digit wherever the station stands.
struct CrossingFigure {
    Triple station;    ///< On the map.
    Triple crossing;   ///< Relative to the station in plan; its own height.
    Triple targets[4]; ///< Likewise.
    TPolarObservation seen[4];

    /// Observations from the origin of the figure.
    void observeTargets(double orientation) {
        const Triple eye = {0.0, 0.0, station[2]};
        for (int i = 0; i < 4; ++i) {
            seen[i] = observe(eye, orientation, kHi - kHt, targets[i]);
        }
    }
    [[nodiscard]] double miss(const Triple& result) const {
        return std::hypot((result[0] - station[0]) - crossing[0],
                          (result[1] - station[1]) - crossing[1]);
    }
};

/// Two lines through a crossing 40 to 300 m from the station, the second turned from the first
/// by `angle` radians in the sense `sense`, with two targets on each, 30 m or more apart.
CrossingFigure drawCrossing(Random& random, const Placement& placement, double angle,
                            double sense) {
    CrossingFigure figure;
    const double north = random.uniform(-50.0, 50.0);
    const double east = random.uniform(-50.0, 50.0);
    const double height = random.uniform(0.0, 300.0);
    figure.station = place(placement, north, east, height);
    const double range = random.uniform(40.0, 300.0);
    const double bearing = random.uniform(0.0, 2.0 * kPi);
    const double lineBearing = random.uniform(0.0, 2.0 * kPi);
    figure.crossing = {range * std::cos(bearing), range * std::sin(bearing),
                       figure.station[2] + random.uniform(-5.0, 5.0)};
    for (int line = 0; line < 2; ++line) {
        const double azimuth = lineBearing + (line == 0 ? 0.0 : sense * angle);
        const double slope = random.uniform(-0.1, 0.1);
        for (int end = 0; end < 2; ++end) {
            const double along = (end == 0 ? -1.0 : 1.0) * random.uniform(15.0, 120.0);
            figure.targets[2 * line + end] = {figure.crossing[0] + along * std::cos(azimuth),
                                              figure.crossing[1] + along * std::sin(azimuth),
                                              figure.crossing[2] + along * slope};
        }
    }
    figure.observeTargets(kAngle1 - kAngle2);
    return figure;
}

struct CrossingAngle {
    double radians;
    int expected; ///< 1 success, 0 refusal, -1 either (a success must still be right).
};

/// From lines well apart to one line: crossings that mean something are found, to 1 mm however
/// weak, and lines too nearly one are refused.
const CrossingAngle kCrossingAngles[] = {{0.3, 1},    {1e-2, 1},  {1e-4, 1},  {1e-6, 1}, {1e-8, 1},
                                         {1e-10, -1}, {1e-12, 0}, {1e-14, 0}, {0.0, 0}};

/// Checks one answer of a crossing at `angle`: the code it expects, a refusal that leaves the
/// result untouched, a success within 1 mm of the drawn crossing. Returns the miss of a success,
/// or -1 for a refusal.
double expectCrossing(const CrossingAngle& angle, int code, const Triple& result,
                      const CrossingFigure& f) {
    if (angle.expected >= 0) {
        EXPECT_EQ(code, angle.expected);
    }
    if (code == 0) {
        EXPECT_EQ(result, kUntouched);
        return -1.0;
    }
    EXPECT_LT(f.miss(result), 1e-3);
    return f.miss(result);
}

// The crossing of two observed lines, at the origin and on the grid, both senses, at every angle
// down to one line. On the grid the result is as good as at the origin.
TEST(IntersectTwoLines3DObs, CrossesWeakFiguresOrRefusesThem) {
    Random random(1051);
    for (const Placement& placement : kPlacements) {
        double worst[std::size(kCrossingAngles)] = {};
        for (std::size_t a = 0; a < std::size(kCrossingAngles); ++a) {
            const CrossingAngle& angle = kCrossingAngles[a];
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 40; ++i) {
                    SCOPED_TRACE(testing::Message() << placement.name << " angle " << angle.radians
                                                    << " sense " << sense << " case " << i);
                    const CrossingFigure f = drawCrossing(random, placement, angle.radians, sense);
                    Triple result = kUntouched;
                    const int code = IntersectTwoLines3DObs(f.station.data(), kAngle1, kAngle2, kHi,
                                                            kHt, f.seen[0], f.seen[1], f.seen[2],
                                                            f.seen[3], result.data());
                    worst[a] = std::max(worst[a], expectCrossing(angle, code, result, f));
                }
            }
        }
        // Sound figures are good to the rounding of the map coordinates themselves.
        EXPECT_LT(worst[0], 1e-8) << placement.name;
        EXPECT_LT(worst[3], 1e-6) << placement.name;
    }
}

// Sights along one line, as the field meets them: every target on N = E - 20 from a station on
// that line, and four random targets on one line seen from anywhere.
TEST(IntersectTwoLines3DObs, RefusesLinesThatAreOne) {
    const Triple origin = {0.0, 0.0, 0.0};
    const Triple onLine[] = {
        {10.0, 30.0, 0.0}, {60.0, 80.0, 0.0}, {110.0, 130.0, 0.0}, {200.0, 220.0, 0.0}};
    TPolarObservation seen[4];
    for (int i = 0; i < 4; ++i) {
        seen[i] = observe(origin, 0.0, 0.0, onLine[i]);
    }
    Triple result = kUntouched;
    EXPECT_EQ(IntersectTwoLines3DObs(origin.data(), 0.0, 0.0, 0.0, 0.0, seen[0], seen[1], seen[2],
                                     seen[3], result.data()),
              0);
    EXPECT_EQ(result, kUntouched);

    Random random(1052);
    for (const Placement& placement : kPlacements) {
        for (int i = 0; i < 70; ++i) {
            SCOPED_TRACE(testing::Message() << placement.name << " case " << i);
            CrossingFigure f = drawCrossing(random, placement, 0.0, 1.0);
            // The targets of the second line, anywhere along the first.
            const double along = random.uniform(-200.0, 200.0);
            const double length = random.uniform(0.5, 50.0);
            const Triple& a = f.targets[0];
            const Triple& b = f.targets[1];
            const double chord = planDistance(a, b);
            for (int end = 0; end < 2; ++end) {
                const double t = (along + end * length) / chord;
                f.targets[2 + end] = lerp(a, b, t);
            }
            f.observeTargets(kAngle1 - kAngle2);
            result = kUntouched;
            EXPECT_EQ(IntersectTwoLines3DObs(f.station.data(), kAngle1, kAngle2, kHi, kHt,
                                             f.seen[0], f.seen[1], f.seen[2], f.seen[3],
                                             result.data()),
                      0);
            EXPECT_EQ(result, kUntouched);
        }
    }
}

// A sight that crosses the observed line at every angle down to running along it; a sight from
// a station on the line, along it, is refused.
TEST(IntersectDirectionWithLineObs, CrossesWeakFiguresOrRefusesThem) {
    Random random(1053);
    for (const Placement& placement : kPlacements) {
        for (const CrossingAngle& angle : kCrossingAngles) {
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 40; ++i) {
                    SCOPED_TRACE(testing::Message() << placement.name << " angle " << angle.radians
                                                    << " sense " << sense << " case " << i);
                    CrossingFigure f = drawCrossing(random, placement, angle.radians, sense);
                    // The sight runs from the station along the second line: the station is
                    // its first target.
                    const double shiftN = f.targets[2][0];
                    const double shiftE = f.targets[2][1];
                    f.station[0] += shiftN;
                    f.station[1] += shiftE;
                    for (Triple& t : f.targets) {
                        t[0] -= shiftN;
                        t[1] -= shiftE;
                    }
                    f.crossing[0] -= shiftN;
                    f.crossing[1] -= shiftE;
                    f.observeTargets(kAngle1 - kAngle2);
                    const Triple eye = {0.0, 0.0, f.station[2]};
                    const double direction = directionTo(eye, kAngle1 - kAngle2, f.crossing);
                    Triple result = kUntouched;
                    const int code = IntersectDirectionWithLineObs(
                        f.station.data(), kAngle1, kAngle2, kHi, kHt, f.seen[0], f.seen[1],
                        direction, 0.0, result.data());
                    const double miss = expectCrossing(angle, code, result, f);
                    if (miss >= 0.0 && angle.radians >= 1e-6) {
                        EXPECT_LT(miss, 1e-6);
                    }
                }
            }
        }
    }
}

// A station on the observed line, wherever it stands: no side of the line to leave, so neither
// a sight across it nor the foot of a third point is offered.
TEST(ProjectObservedPointOnLine, RefusesAStationOnTheObservedLine) {
    Random random(1056);
    for (const Placement& placement : kPlacements) {
        for (int i = 0; i < 50; ++i) {
            SCOPED_TRACE(testing::Message() << placement.name << " case " << i);
            const double north = random.uniform(-50.0, 50.0);
            const double east = random.uniform(-50.0, 50.0);
            const Triple station = place(placement, north, east, 100.0);
            const double bearing = random.uniform(0.0, 2.0 * kPi);
            const double behind = random.uniform(5.0, 300.0);
            const double ahead = random.uniform(5.0, 300.0);
            const double across = random.uniform(20.0, 160.0);
            const Triple eye = {0.0, 0.0, station[2]};
            const TPolarObservation o1 =
                observe(eye, kAngle1 - kAngle2, kHi - kHt,
                        Triple{-behind * std::cos(bearing), -behind * std::sin(bearing), 99.0});
            const TPolarObservation o2 =
                observe(eye, kAngle1 - kAngle2, kHi - kHt,
                        Triple{ahead * std::cos(bearing), ahead * std::sin(bearing), 101.0});
            const double third = bearing / kRad + across - (kAngle1 - kAngle2);
            Triple result = kUntouched;
            EXPECT_EQ(ProjectObservedPointOnLine(station.data(), kAngle1, kAngle2, kHi, kHt, o1, o2,
                                                 {third, 90.0, 30.0}, result.data()),
                      0);
            EXPECT_EQ(IntersectDirectionWithLineObs(station.data(), kAngle1, kAngle2, kHi, kHt, o1,
                                                    o2, third, 0.0, result.data()),
                      0);
            EXPECT_EQ(result, kUntouched);
        }
    }
}

using Exact = boost::multiprecision::cpp_bin_float_50;

/// The crossing of the lines through p0, p1 and p2, p3 as given, in 50 digits; false when they
/// are parallel there too.
bool exactCrossing(const Triple& p0, const Triple& p1, const Triple& p2, const Triple& p3,
                   Exact& north, Exact& east) {
    const Exact d1n = Exact(p1[0]) - p0[0];
    const Exact d1e = Exact(p1[1]) - p0[1];
    const Exact d2n = Exact(p3[0]) - p2[0];
    const Exact d2e = Exact(p3[1]) - p2[1];
    const Exact det = d1n * d2e - d1e * d2n;
    if (det == 0) {
        return false;
    }
    const Exact t = ((Exact(p2[0]) - p0[0]) * d2e - (Exact(p2[1]) - p0[1]) * d2n) / det;
    north = p0[0] + t * d1n;
    east = p0[1] + t * d1e;
    return true;
}

// The coordinate form against the same equations in 50 digits, on the points as given: nearly
// parallel lines at the grid are as good as at the origin, and lines that are one give 1e30.
TEST(IntersectTwoLines3D, CrossesWeakFiguresOrGivesNoCrossing) {
    Random random(1054);
    for (const Placement& placement : kPlacements) {
        for (const CrossingAngle& angle : kCrossingAngles) {
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 40; ++i) {
                    SCOPED_TRACE(testing::Message() << placement.name << " angle " << angle.radians
                                                    << " sense " << sense << " case " << i);
                    const CrossingFigure f = drawCrossing(random, placement, angle.radians, sense);
                    Triple p[4];
                    for (int k = 0; k < 4; ++k) {
                        p[k] = {f.station[0] + f.targets[k][0], f.station[1] + f.targets[k][1],
                                f.targets[k][2]};
                    }
                    Triple result = kUntouched;
                    IntersectTwoLines3D(p[0].data(), p[1].data(), p[2].data(), p[3].data(),
                                        result.data());
                    Exact north = 0;
                    Exact east = 0;
                    const bool crosses = exactCrossing(p[0], p[1], p[2], p[3], north, east);
                    if (result[0] == 1e30) {
                        EXPECT_EQ(result[1], 1e30);
                        EXPECT_NE(angle.expected, 1);
                        continue;
                    }
                    ASSERT_TRUE(crosses);
                    const double miss = static_cast<double>(
                        hypot(Exact(result[0]) - north, Exact(result[1]) - east));
                    ASSERT_LT(miss, 1e-3);
                    if (angle.radians >= 1e-6) {
                        EXPECT_LT(miss, 1e-6);
                    }
                }
            }
        }
    }
    // Two segments of one line, along an odd bearing on the grid.
    const Triple a = {test::kGridNorth + 10.0, test::kGridEast + 30.0, 0.0};
    const Triple b = {test::kGridNorth + 60.0, test::kGridEast + 80.0, 0.0};
    const Triple c = {test::kGridNorth + 110.0, test::kGridEast + 130.0, 0.0};
    const Triple d = {test::kGridNorth + 200.0, test::kGridEast + 220.0, 0.0};
    Triple result = kUntouched;
    IntersectTwoLines3D(a.data(), b.data(), c.data(), d.data(), result.data());
    EXPECT_EQ(result[0], 1e30);
    // A line through one point has no direction.
    IntersectTwoLines3D(a.data(), a.data(), c.data(), b.data(), result.data());
    EXPECT_EQ(result[0], 1e30);
}

// The coordinate form of the sight, against the same equations in 50 digits on the points as
// given: on the grid it is as good as at the origin, down to sights along the line, and a line
// through one point, or a station on the line, gives no crossing.
TEST(IntersectDirectionWithLine, CrossesWeakFiguresOrRefusesThem) {
    const double orientation = kAngle1 - kAngle2;
    const Exact degree = boost::multiprecision::acos(Exact(-1)) / 180;
    Random random(1057);
    for (const Placement& placement : kPlacements) {
        for (const CrossingAngle& angle : kCrossingAngles) {
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 40; ++i) {
                    SCOPED_TRACE(testing::Message() << placement.name << " angle " << angle.radians
                                                    << " sense " << sense << " case " << i);
                    const CrossingFigure f = drawCrossing(random, placement, angle.radians, sense);
                    // The station stands on the second line and sights along it.
                    const Triple station = {f.station[0] + f.targets[2][0],
                                            f.station[1] + f.targets[2][1], f.station[2]};
                    const Triple p = {f.station[0] + f.targets[0][0],
                                      f.station[1] + f.targets[0][1], f.targets[0][2]};
                    const Triple q = {f.station[0] + f.targets[1][0],
                                      f.station[1] + f.targets[1][1], f.targets[1][2]};
                    const Triple eye = {f.targets[2][0], f.targets[2][1], f.station[2]};
                    const double direction = directionTo(eye, orientation, f.crossing);
                    Triple result = kUntouched;
                    const int code =
                        IntersectDirectionWithLine(station.data(), kAngle1, kAngle2, p.data(),
                                                   q.data(), direction, result.data());
                    if (angle.expected >= 0) {
                        ASSERT_EQ(code, angle.expected);
                    }
                    if (code == 0) {
                        EXPECT_EQ(result, kUntouched);
                        continue;
                    }
                    // Where the sight from the station meets the line through p and q.
                    const Exact azimuth = (Exact(kAngle1) - kAngle2 + direction) * degree;
                    const Exact dn = Exact(q[0]) - p[0];
                    const Exact de = Exact(q[1]) - p[1];
                    const Exact range =
                        ((Exact(p[0]) - station[0]) * de - (Exact(p[1]) - station[1]) * dn) /
                        (cos(azimuth) * de - sin(azimuth) * dn);
                    const double miss = static_cast<double>(
                        hypot(Exact(result[0]) - (station[0] + range * cos(azimuth)),
                              Exact(result[1]) - (station[1] + range * sin(azimuth))));
                    ASSERT_LT(miss, 1e-3);
                    if (angle.radians >= 1e-6) {
                        EXPECT_LT(miss, 1e-6);
                    }
                    // The same line through one of its points only, and the station moved onto
                    // the line, sighting across it.
                    EXPECT_EQ(IntersectDirectionWithLine(station.data(), kAngle1, kAngle2, p.data(),
                                                         p.data(), direction, result.data()),
                              0);
                    EXPECT_EQ(IntersectDirectionWithLine(p.data(), kAngle1, kAngle2, p.data(),
                                                         q.data(), direction + 90.0, result.data()),
                              0);
                }
            }
        }
    }
}

} // namespace
} // namespace zem_math
