#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/segments/primitives/curve_definition.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/stationing/host_iterator.h>
#include <tests/stationing/slope_profiles.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>
#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <vector>

namespace zem_math {
namespace {

using test::HostIterator;
using test::Stop;
using test::walk;

constexpr std::uint32_t bitOf(int kind) {
    return std::uint32_t{1} << kind;
}

CTypeOfChainage kindsOf(std::initializer_list<int> kinds) {
    CTypeOfChainage set;
    for (const int kind : kinds) {
        set.AddType(static_cast<std::uint8_t>(kind));
    }
    return set;
}

void expectStops(const std::vector<Stop>& stops, const std::vector<Stop>& expected) {
    ASSERT_EQ(stops.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(stops[i].chainage, expected[i].chainage, 1e-6) << "stop " << i;
        EXPECT_EQ(stops[i].kinds, expected[i].kinds)
            << "stop " << i << " at " << expected[i].chainage;
    }
}

/// A chain of straights through `points` drawn around the origin and placed on the map.
CAlntH polyline(const test::Placement& placement, std::initializer_list<C2DPoint> points) {
    CAlntH alignment;
    const C2DPoint* first = points.begin();
    const auto start = placement.at<C2DPoint>(first->x, first->y);
    alignment.setStartPoint(start.x, start.y);
    for (const C2DPoint* point = first + 1; point != points.end(); ++point) {
        EXPECT_TRUE(appendLineToPoint(placement.at<C2DPoint>(point->x, point->y), alignment));
    }
    return alignment;
}

TEST(CChainageIterator, PredicatesReadTheHostAtEveryUse) {
    CAlntH alignment = polyline(test::kPlacements[0], {{0.0, 0.0}, {35.0, 0.0}});
    HostIterator iterator(&alignment, nullptr, -10.0);
    EXPECT_TRUE(iterator.IsReversed());
    EXPECT_TRUE(iterator.HasRegularStations());
    iterator.interval = 0.0005;
    EXPECT_FALSE(iterator.HasRegularStations());
    iterator.interval = 0.0006;
    EXPECT_TRUE(iterator.HasRegularStations());
    iterator.ForgetType(kChainageRegular);
    EXPECT_FALSE(iterator.HasRegularStations());
    EXPECT_FALSE(iterator.ShouldStopAtHorzPoints());
    iterator.SetType(kChainageCurveB);
    EXPECT_TRUE(iterator.ShouldStopAtHorzPoints());
    EXPECT_FALSE(iterator.ShouldStopAtCurvePoints());
    iterator.SetOption(true);
    EXPECT_TRUE(iterator.ShouldStopAtCurvePoints());
    EXPECT_FALSE(iterator.ShouldStopAtProfilePoints()) << "no profile";
    EXPECT_TRUE(iterator.CanIterate());

    CAlntH empty;
    iterator.horz = &empty;
    EXPECT_FALSE(iterator.CanIterate()) << "no length";
    double chainage = 0.0;
    CTypeOfChainage kinds;
    EXPECT_FALSE(iterator.GetNextChainage(chainage, kinds, true, true));

    CAlntV profile;
    profile.setStartChainage(250.0);
    iterator.horz = nullptr;
    iterator.vert = &profile;
    EXPECT_DOUBLE_EQ(iterator.GetStartChainage(), 250.0);
    iterator.vert = nullptr;
    test::TraceCapture trace;
    EXPECT_TRUE(std::isnan(iterator.GetStartChainage()));
    EXPECT_TRUE(trace.contains("GUARD ERROR: (vert_ptr) is null."));
    EXPECT_DOUBLE_EQ(iterator.GetFrontChainage(), 0.0);
}

TEST(CChainageIterator, RegularStationsRunPastTheEndsOfAnOpenAlignment) {
    CAlntH alignment = polyline(test::kPlacements[2], {{0.0, 0.0}, {35.0, 0.0}});
    alignment.setStartChainage(1000.0);
    HostIterator iterator(&alignment, nullptr, 10.0);
    iterator.SetChainage(1000.0);
    expectStops(walk(iterator, true, 5), {{1010, 1}, {1020, 1}, {1030, 1}, {1040, 1}, {1050, 1}});
    iterator.SetChainage(1000.0);
    expectStops(walk(iterator, false, 2), {{990, 1}, {980, 1}});

    // A negative interval swaps the directions.
    iterator.interval = -10.0;
    iterator.SetChainage(1000.0);
    expectStops(walk(iterator, true, 2), {{990, 1}, {980, 1}});
}

TEST(CChainageIterator, KeyStationsJoinTheGridOfTheFirstAlong) {
    CAlntH alignment;
    alignment.setStartPoint(test::kGridNorth, test::kGridEast);
    ASSERT_TRUE(alignment.appendElement(test::straight(12.0)));
    ASSERT_TRUE(alignment.appendElement(test::arc(20.0, 50.0)));
    HostIterator iterator(&alignment, nullptr, 10.0);
    iterator.SetWantedTypes(kindsOf({0, 1}));
    iterator.Restart();
    const std::uint32_t regular = bitOf(0);
    const std::uint32_t start = bitOf(1);
    expectStops(
        walk(iterator, true, 6),
        {{10, regular}, {12, start}, {20, regular}, {30, regular}, {32, start}, {40, regular}});
    EXPECT_EQ(iterator.notifications, 7) << "the restart and every step";
    expectStops(walk(iterator, false, 7), {{32, start},
                                           {30, regular},
                                           {20, regular},
                                           {12, start},
                                           {10, regular},
                                           {0, regular | start},
                                           {-10, regular}});

    // Without regular stations the walk ends after the last key station.
    iterator.interval = 0.0005;
    iterator.Restart();
    expectStops(walk(iterator, true, 5), {{12, start}, {32, start}});
}

TEST(CChainageIterator, ALookAheadLeavesThePositionAlone) {
    CAlntH alignment = polyline(test::kPlacements[1], {{0.0, 0.0}, {12.0, 0.0}, {12.0, 30.0}});
    HostIterator iterator(&alignment, nullptr, 10.0);
    iterator.SetWantedTypes(kindsOf({0, 1}));
    iterator.Restart();
    ASSERT_EQ(walk(iterator, true, 1).size(), 1U);
    double first = 0.0;
    double second = 0.0;
    CTypeOfChainage kinds;
    ASSERT_TRUE(iterator.GetNextChainage(first, kinds, true, false));
    ASSERT_TRUE(iterator.GetNextChainage(second, kinds, true, false));
    EXPECT_DOUBLE_EQ(first, second);
    EXPECT_NEAR(first, 12.0, 1e-9);
    EXPECT_EQ(kinds.getWord(), bitOf(1) | bitOf(2));
    double chainage = 0.0;
    bool isKey = false;
    ASSERT_TRUE(iterator.GetNextStationIsKey(chainage, isKey, true));
    EXPECT_DOUBLE_EQ(chainage, first);
    EXPECT_TRUE(isKey);
    EXPECT_EQ(iterator.GetFoundTypes(), kinds);
}

TEST(CChainageIterator, AnglePointsAreJointsWhereTheDirectionJumps) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        // Two straights at an angle, then a straight that goes on in the same direction.
        CAlntH bent = polyline(placement, {{0, 0}, {10, 0}, {10, 10}, {10, 25}});
        HostIterator iterator(&bent, nullptr, 0.0);
        iterator.SetWantedTypes(kindsOf({1}));
        iterator.Restart();
        const std::uint32_t start = bitOf(1);
        expectStops(walk(iterator, true, 5), {{10, start | bitOf(2)}, {20, start}, {35, start}});

        // A closed triangle ends where it began with a change of direction.
        CAlntH triangle = polyline(placement, {{0, 0}, {30, 0}, {0, 40}, {0, 0}});
        iterator.horz = &triangle;
        iterator.Restart();
        const std::vector<Stop> stops = walk(iterator, true, 3);
        ASSERT_EQ(stops.size(), 3U);
        EXPECT_EQ(stops[2].kinds, start | bitOf(2)) << "the closing joint";
        EXPECT_NEAR(stops[2].chainage, 120.0, 1e-6);

        // Two elements there and back: the turn is an angle point, their end is not.
        CAlntH backAndForth = polyline(placement, {{0, 0}, {10, 0}, {0, 0}});
        iterator.horz = &backAndForth;
        iterator.Restart();
        expectStops(walk(iterator, true, 3), {{10, start | bitOf(2)}, {20, start}});
    }

    // A straight followed by a tangent arc has no angle point.
    CAlntH smooth;
    ASSERT_TRUE(smooth.appendElement(test::straight(12.0)));
    ASSERT_TRUE(smooth.appendElement(test::arc(20.0, -80.0)));
    HostIterator iterator(&smooth, nullptr, 0.0);
    iterator.SetWantedTypes(kindsOf({1}));
    iterator.Restart();
    expectStops(walk(iterator, true, 3), {{12, bitOf(1)}, {32, bitOf(1)}});
}

TEST(CChainageIterator, AnIpElementIsAnAnglePointOnlyAtItsOwnStart) {
    // A straight heading East meets an IP curve whose back tangent heads North: the kink is at
    // the IP element's start, not at the start of its arc.
    CAlntH alignment;
    alignment.setStartPoint(0.0, -50.0);
    ASSERT_TRUE(appendLineToPoint({0.0, 0.0}, alignment));
    for (const C2DPoint& point : {C2DPoint{100.0, 0.0}, C2DPoint{100.0, 100.0}}) {
        CAlntHeIp ip;
        ip.setIp(point.x, point.y, 0.0, 20.0, 0.0);
        ASSERT_TRUE(alignment.appendElement(ip));
    }
    HostIterator iterator(&alignment, nullptr, 0.0);
    iterator.SetWantedTypes(kindsOf({1, 3}));
    iterator.Restart();
    const std::vector<Stop> stops = walk(iterator, true, 4);
    ASSERT_EQ(stops.size(), 4U);
    const double quarter = 10.0 * std::acos(-1.0);
    expectStops(stops, {{50, bitOf(1) | bitOf(2)},
                        {130, bitOf(1)},
                        {130 + quarter / 2, bitOf(3)},
                        {130 + quarter, bitOf(1)}});
}

TEST(CChainageIterator, StopsWithinHalfAMillimetreAreOne) {
    for (const double offset : {0.0004, 0.0006}) {
        CAlntH alignment = polyline(test::kPlacements[3], {{0, 0}, {10 + offset, 0}, {10, 25}});
        HostIterator iterator(&alignment, nullptr, 10.0);
        iterator.SetWantedTypes(kindsOf({0, 1}));
        iterator.Restart();
        const std::vector<Stop> stops = walk(iterator, true, 2);
        ASSERT_EQ(stops.size(), 2U);
        if (offset < 0.0005) {
            EXPECT_DOUBLE_EQ(stops[0].chainage, 10.0) << "the regular station's value";
            EXPECT_EQ(stops[0].kinds, bitOf(0) | bitOf(1) | bitOf(2));
        } else {
            EXPECT_EQ(stops[0].kinds, bitOf(0));
            EXPECT_NEAR(stops[1].chainage, 10.0006, 1e-9);
            EXPECT_EQ(stops[1].kinds, bitOf(1) | bitOf(2));
        }
    }
}

TEST(CChainageIterator, RegularStationsOfAClosedLoopFoldAtTheSeam) {
    CAlntH square = polyline(test::kPlacements[1], {{0, 0}, {25, 0}, {25, 25}, {0, 25}, {0, 0}});
    square.setClosed(true);
    HostIterator iterator(&square, nullptr, 30.0);
    iterator.Restart();
    std::vector<Stop> expected;
    for (const double chainage : {30, 60, 90, 20, 50, 80, 10, 40, 70, 0, 30}) {
        expected.push_back({chainage, bitOf(0)});
    }
    expectStops(walk(iterator, true, 11), expected);

    // One interval a lap gives no regular stations going forward.
    iterator.interval = 100.0;
    iterator.Restart();
    EXPECT_TRUE(walk(iterator, true, 1).empty());
}

TEST(CChainageIterator, KeyStationsBesideTheSeamAreNotLost) {
    // A loop of length 100 whose elements start at 0, 10 and 90.
    CAlntH loop = polyline(test::kPlacements[0], {{0, 0}, {10, 0}, {90, 0}, {100, 0}});
    loop.setClosed(true);
    HostIterator iterator(&loop, nullptr, 20.0);
    iterator.SetWantedTypes(kindsOf({0, 1}));
    iterator.SetChainage(80.0);
    const std::uint32_t start = bitOf(1);
    expectStops(walk(iterator, true, 3), {{90, start}, {0, start | bitOf(0)}, {10, start}});

    iterator.interval = 30.0;
    iterator.Restart();
    expectStops(walk(iterator, true, 6), {{10, start},
                                          {30, bitOf(0)},
                                          {60, bitOf(0)},
                                          {90, start | bitOf(0)},
                                          {100, start},
                                          {10, start}});

    iterator.Restart();
    expectStops(walk(iterator, false, 2), {{90, start}, {60, bitOf(0)}});

    // Without regular stations the walk still ends.
    iterator.interval = 0.0;
    iterator.Restart();
    EXPECT_EQ(walk(iterator, true, 10).size(), 3U);
}

TEST(CChainageIterator, StationsBesideACornerAreDropped) {
    // North 10 m, then East 10 m; a station is dropped while its point 3 m to the right comes
    // nearer than 3 m less half a millimetre to the other straight.
    CAlntH corner = polyline(test::kPlacements[2], {{0, 0}, {10, 0}, {10, 10}});
    HostIterator iterator(&corner, nullptr, 1.0);
    iterator.SetPointTolerance(3.0);
    iterator.Restart();
    std::vector<Stop> expected;
    for (const double chainage : {1, 2, 3, 4, 5, 6, 7, 13, 14}) {
        expected.push_back({chainage, bitOf(0)});
    }
    expectStops(walk(iterator, true, 9), expected);

    // Every station of this square lies beside a corner: the step gives up after a lap and
    // stays where it was.
    CAlntH square = polyline(test::kPlacements[1], {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    square.setClosed(true);
    HostIterator lap(&square, nullptr, 10.0);
    lap.SetPointTolerance(6.0);
    lap.SetChainage(5.0);
    double chainage = 0.0;
    CTypeOfChainage kinds;
    EXPECT_FALSE(lap.GetNextChainage(chainage, kinds, true, true));
    EXPECT_FALSE(lap.GetNextChainage(chainage, kinds, false, true));
    EXPECT_DOUBLE_EQ(lap.GetFrontChainage(), 5.0);
}

TEST(CChainageIterator, AStepLostInRoundingEndsTheWalk) {
    CAlntH loop = polyline(test::kPlacements[0], {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    HostIterator iterator(&loop, nullptr, 10.0);
    iterator.SetChainage(1e300);
    double chainage = 0.0;
    CTypeOfChainage kinds;
    EXPECT_FALSE(iterator.GetNextChainage(chainage, kinds, true, true));
    EXPECT_FALSE(iterator.GetNextChainage(chainage, kinds, false, true));
    EXPECT_TRUE(std::isnan(iterator.GetNextRegularStation(true, false, 0.0)));
    const double front = iterator.GetFrontChainage();
    EXPECT_GE(front, 0.0);
    EXPECT_LE(front, 40.0);
    const double lap = std::fmod(1e300, 40.0);
    EXPECT_DOUBLE_EQ(front, lap == 0.0 ? 40.0 : lap);

    loop.setClosed(false);
    iterator.SetChainage(-1e300);
    EXPECT_FALSE(iterator.GetNextChainage(chainage, kinds, true, true));
}

TEST(CChainageIterator, CurvePointsOptionSkipsStationsInsideArcs) {
    CAlntH alignment;
    ASSERT_TRUE(alignment.appendElement(test::straight(25.0)));
    ASSERT_TRUE(alignment.appendElement(test::arc(40.0, 100.0)));
    ASSERT_TRUE(alignment.appendElement(test::straight(30.0)));
    HostIterator iterator(&alignment, nullptr, 10.0);
    iterator.SetWantedTypes(kindsOf({0, 3}));
    iterator.Restart();
    expectStops(walk(iterator, true, 8), {{10, bitOf(0)},
                                          {20, bitOf(0)},
                                          {30, bitOf(0)},
                                          {40, bitOf(0)},
                                          {45, bitOf(3)},
                                          {50, bitOf(0)},
                                          {60, bitOf(0)},
                                          {70, bitOf(0)}});
    iterator.SetOption(true);
    iterator.Restart();
    expectStops(walk(iterator, true, 4),
                {{10, bitOf(0)}, {20, bitOf(0)}, {45, bitOf(3)}, {70, bitOf(0)}});
}

TEST(CChainageIterator, SkippingTheStationsOfALongArcTakesAFewLookups) {
    // An arc of 1e12 m at a 1 m interval holds 1e12 regular stations; one at a time they would
    // take hours, and the test its timeout. The walk goes from the last station before the arc to
    // its midpoint and on to the stations after it, in both directions.
    struct Case {
        double length;
        double interval;
    };
    for (const Case& c : {Case{1e12, 1.0}, Case{1e8, 1.0}, Case{1e4, 0.001}, Case{40.0, 10.0}}) {
        SCOPED_TRACE(testing::Message() << "arc " << c.length << " at " << c.interval);
        CAlntH alignment;
        alignment.setStartChainage(1000.0);
        ASSERT_TRUE(alignment.appendElement(test::straight(25.0)));
        // A gentle arc, or, where that would exceed the largest radius, one that winds round.
        const double radius = std::min(3.0 * c.length, kLargestCurveRadius);
        ASSERT_TRUE(alignment.appendElement(test::arc(c.length, -radius)));
        ASSERT_TRUE(alignment.appendElement(test::straight(30.0)));
        HostIterator iterator(&alignment, nullptr, c.interval);
        iterator.SetWantedTypes(kindsOf({0, 3}));
        iterator.SetOption(true);
        // The arc holds its start, and its end belongs to the straight after it.
        const double middle = 1025.0 + c.length / 2.0;
        const double arcEnd = 1025.0 + c.length;
        iterator.SetChainage(1025.0 - c.interval);
        expectStops(walk(iterator, true, 3),
                    {{middle, bitOf(3)}, {arcEnd, bitOf(0)}, {arcEnd + c.interval, bitOf(0)}});
        iterator.SetChainage(arcEnd + c.interval);
        expectStops(walk(iterator, false, 3),
                    {{arcEnd, bitOf(0)}, {middle, bitOf(3)}, {1025.0 - c.interval, bitOf(0)}});
    }
}

TEST(CChainageIterator, PassingALongStretchOfDroppedStationsTakesAFewLookups) {
    // A straight east of length L and one that runs back along it, drifting D m south over its
    // length. A station at a on the first, moved the point tolerance T (above D) to the right,
    // that is south, lies T - D (L - a) / L from the second, so it is dropped where the drift
    // D (L - a) / L exceeds 0.0005 m: before a = L (1 - 0.0005 / D). Dropped one at a time, the
    // 1e10 stations of the long case would take an hour.
    struct Case {
        double length, drift, tolerance;
    };
    for (const Case& c : {Case{1e4, 0.4, 1.0}, Case{1e10, 300.0, 1000.0}}) {
        SCOPED_TRACE(c.length);
        CAlntH alignment;
        alignment.setStartPoint(0.0, 0.0);
        ASSERT_TRUE(appendLineToPoint(C2DPoint(0.0, c.length), alignment));
        ASSERT_TRUE(appendLineToPoint(C2DPoint(-c.drift, 0.0), alignment));
        HostIterator iterator(&alignment, nullptr, 1.0);
        iterator.SetWantedTypes(kindsOf({0, 1}));
        iterator.SetPointTolerance(c.tolerance);
        iterator.Restart();
        const double firstKept = std::floor(c.length * (1.0 - 0.0005 / c.drift)) + 1.0;
        expectStops(walk(iterator, true, 2), {{firstKept, bitOf(0)}, {firstKept + 1.0, bitOf(0)}});
        // Backwards the stretch ends at the key station of the start.
        iterator.SetChainage(firstKept - 1.5);
        expectStops(walk(iterator, false, 1), {{0.0, bitOf(1)}});
        // With regular stations alone no key station marks the angle point, and the second
        // straight drops its stations beside the first as well: the stretch still ends with its
        // element, before the stations kept around the angle point.
        iterator.SetWantedTypes(kindsOf({0}));
        iterator.Restart();
        expectStops(walk(iterator, true, 2), {{firstKept, bitOf(0)}, {firstKept + 1.0, bitOf(0)}});
        iterator.SetWantedTypes(kindsOf({0, 1}));

        // Closed by a short straight back to the start, the loop drops the same stations.
        ASSERT_TRUE(appendLineToPoint(C2DPoint(0.0, 0.0), alignment));
        ASSERT_TRUE(alignment.isClosedLoop());
        iterator.Restart();
        expectStops(walk(iterator, true, 1), {{firstKept, bitOf(0)}});
    }
}

TEST(CChainageIterator, AStepThatTheDoublesCannotMakeEndsTheWalk) {
    // A profile that starts at chainage 1e20 puts its key stations 1e20 m along, where the
    // doubles are 16 km apart: the walk reaches them once and stops, and its regular stations
    // run on as before. One at an infinite chainage has none. An alignment at chainage 1e20
    // cannot tell its stations apart: its first step answers false instead of the same chainage
    // again and again.
    constexpr double inf = std::numeric_limits<double>::infinity();
    CAlntH alignment;
    ASSERT_TRUE(alignment.appendElement(test::straight(100.0)));
    for (const double far : {1e20, inf}) {
        SCOPED_TRACE(testing::Message() << "profile at " << far);
        CAlntV profile;
        profile.setStartChainage(far);
        profile.setStartHeight(10.0);
        // An element at an infinite chainage may be refused; the walk is the same either way.
        const bool appended = profile.appendElement(CVerticalElement(10.0, far, 100.0, 1.0));
        EXPECT_TRUE(appended || far == inf);
        HostIterator iterator(&alignment, &profile, 0.0);
        iterator.SetWantedTypes(kindsOf({0, 1, 6, 7, 8}));
        iterator.Restart();
        std::vector<Stop> expected = {{100.0, bitOf(1)}};
        if (far == 1e20) {
            expected.push_back({1e20, bitOf(6)});
        }
        expectStops(walk(iterator, true, 4), expected);

        iterator.interval = 40.0;
        iterator.Restart();
        expectStops(walk(iterator, true, 4),
                    {{40.0, bitOf(0)}, {80.0, bitOf(0)}, {100.0, bitOf(1)}, {120.0, bitOf(0)}});
    }
    CAlntH far;
    far.setStartChainage(1e20);
    ASSERT_TRUE(far.appendElement(test::straight(100.0)));
    HostIterator iterator(&far, nullptr, 10.0);
    iterator.Restart();
    EXPECT_TRUE(walk(iterator, true, 4).empty());
    EXPECT_TRUE(walk(iterator, false, 4).empty());
}

TEST(CChainageIterator, ProfileKeyStationsAreMovedOntoTheHorizontalAlongs) {
    CAlntH alignment = polyline(test::kPlacements[3], {{0, 0}, {300, 0}});
    alignment.setStartChainage(1000.0);
    CAlntV profile;
    profile.setStartChainage(950.0); // 50 m before the horizontal alignment
    profile.setStartHeight(100.0);
    ASSERT_TRUE(profile.appendElement(CVerticalElement(100.0, 950.0, 80.0, 2.0)));
    ASSERT_TRUE(profile.appendElement(CVerticalElement(101.6, 1030.0, 60.0, -1.0)));
    ASSERT_TRUE(profile.appendElement(CVerticalElement(101.0, 1090.0, 60.0, -1.0, 2.0)));
    ASSERT_TRUE(profile.appendElement(CVerticalElement(101.0, 1150.0, 90.0, 3.0, -3.0)));
    HostIterator iterator(&alignment, &profile, 0.0);
    iterator.SetWantedTypes(kindsOf({6, 7, 8}));
    iterator.Restart();
    const std::uint32_t start = bitOf(6);
    // The sag from -1 % to +2 % has its low point at a third of its length; the crest from +3 %
    // to -3 % at half of it.
    const std::vector<Stop> expected = {{1030, start | bitOf(7)}, {1090, start},
                                        {1110, bitOf(8)},         {1150, start},
                                        {1195, bitOf(7)},         {1240, start}};
    expectStops(walk(iterator, true, 7), expected);
    iterator.SetChainage(1300.0);
    std::vector<Stop> backward(expected.rbegin(), expected.rend());
    backward.push_back({950, start});
    expectStops(walk(iterator, false, 8), backward);
}

/// The reference road's key stations worked out from its element list, merged with the grid.
std::vector<Stop> mergedStops(const CAlntH& road, const CAlntV& profile, double interval,
                              double end) {
    std::map<double, std::uint32_t> stops;
    const auto add = [&](double along, std::uint32_t kind) {
        for (auto& [at, kinds] : stops) {
            if (std::fabs(at - along) <= 0.0005) {
                kinds |= kind;
                return;
            }
        }
        stops[along] |= kind;
    };
    for (double along = 0.0; along <= end + 1e-9; along += interval) {
        add(along, bitOf(0));
    }
    const double start = road.getStartChainage();
    for (std::uint32_t i = 0; i < road.getNumberOfElements(); ++i) {
        double s = 0.0;
        double e = 0.0;
        road.getElement(i)->getStartChainage(s);
        road.getElement(i)->getEndChainage(e);
        add(s - start, bitOf(1));
        if (road.getElement(i)->getType() == 1) {
            add((s + e) / 2 - start, bitOf(3));
        }
        if (i + 1 == road.getNumberOfElements()) {
            add(e - start, bitOf(1));
        }
    }
    for (std::uint32_t i = 0; i < profile.getNumberOfElements(); ++i) {
        double s = 0.0;
        double e = 0.0;
        profile.getElement(i)->getStartChainage(s);
        profile.getElement(i)->getEndChainage(e);
        add(s - start, bitOf(6));
        if (i + 1 == profile.getNumberOfElements()) {
            add(e - start, bitOf(6));
        }
    }
    std::vector<Stop> merged;
    for (const auto& [along, kinds] : stops) {
        if (along > 1e-9 && along <= end) {
            merged.push_back({along + start, kinds});
        }
    }
    return merged;
}

TEST(CChainageIterator, AWalkIsTheSortedMergeOfGridAndKeyStations) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        test::Random random(8101);
        CAlntH road;
        test::buildReferenceRoad(road, 12, random, placement.originNorth, placement.originEast,
                                 placement.turnDegrees);
        road.setStartChainage(2000.0);
        double length = 0.0;
        ASSERT_TRUE(road.getHLengthInM(length));
        CAlntV profile;
        profile.setStartChainage(1930.0);
        profile.setStartHeight(50.0);
        double at = 1930.0;
        for (int i = 0; i < 12; ++i) {
            const double run = 123.4 + 10.0 * i;
            ASSERT_TRUE(profile.appendElement(CVerticalElement(50.0, at, run, 1.5)));
            at += run;
        }
        HostIterator iterator(&road, &profile, 23.7);
        iterator.SetWantedTypes(kindsOf({0, 1, 3, 6}));
        iterator.Restart();
        const std::vector<Stop> expected = mergedStops(road, profile, 23.7, length);
        std::vector<Stop> stops = walk(iterator, true, static_cast<int>(expected.size()));
        expectStops(stops, expected);

        // The same stops backward from the end, down to the start.
        iterator.SetAlong(0.0, length);
        stops = walk(iterator, false, static_cast<int>(expected.size()));
        std::vector<Stop> backward(expected.rbegin() + 1, expected.rend());
        backward.push_back({2000.0, bitOf(0) | bitOf(1)});
        expectStops(stops, backward);
    }
}

TEST(CChainageIterator, InSlopeModeProfileKeyStationsStandAtTheirSlopeAlong) {
    // Corners at 10, 20 and 30 under a 10 % grade to 20, a 1 m step and a falling 20 % grade to
    // 30: a vertical joint under a corner is one stop with both kinds, at its slope along.
    CAlntH chain = polyline(test::kPlacements[2], {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}});
    CAlntV profile = test::makeProfile(0.0, 10.0, {{20.0, 2.0}, {0.0, 1.0}, {10.0, -2.0}});
    HostIterator iterator(&chain, &profile, 0.0);
    iterator.SetWantedTypes(kindsOf({1, 6}));
    iterator.SetSlopeMode(true);
    iterator.Restart();
    const double grade = std::sqrt(1.01);
    const double fall = std::sqrt(1.04);
    const std::uint32_t both = bitOf(1) | bitOf(2) | bitOf(6);
    const std::vector<Stop> expected = {{10.0 * grade, bitOf(1) | bitOf(2)},
                                        {20.0 * grade, both},
                                        {20.0 * grade + 1.0 + 10.0 * fall, both},
                                        {20.0 * grade + 1.0 + 20.0 * fall, bitOf(1)}};
    expectStops(walk(iterator, true, 4), expected);
    iterator.SetChainage(expected.back().chainage);
    std::vector<Stop> backward(expected.rbegin() + 1, expected.rend());
    backward.push_back({0.0, bitOf(1) | bitOf(6)});
    expectStops(walk(iterator, false, 4), backward);
}

TEST(CChainageIterator, EveryWalkEndsWhateverItsSettings) {
    // Steps and starts that cannot place a station, tolerances of every sign, a vertical step in
    // the profile, open and closed: each step and query comes back, and the stops it gives are
    // finite, on the loop when closed (in horizontal measure) and in the walk's direction (turned
    // by a negative interval) when open.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values = {nan, 0.0, -10.0, 1e-20, 1e300, inf, -inf, 10.0};
    CAlntH open = polyline(test::kPlacements[1], {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    CAlntH square = polyline(test::kPlacements[1], {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    square.setClosed(true);
    CAlntV profile = test::makeProfile(5.0, 10.0, {{20.0, 2.0}, {0.0, 1.0}, {10.0, -2.0}});
    for (const bool closed : {false, true}) {
        for (const double interval : values) {
            for (const double tolerance : values) {
                for (const double from : values) {
                    for (const bool slope : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "closed " << closed << " interval "
                                                        << interval << " tolerance " << tolerance
                                                        << " from " << from << " slope " << slope);
                        HostIterator iterator(closed ? &square : &open, &profile, interval);
                        iterator.SetWantedTypes(kindsOf({0, 1, 2, 3, 4, 5, 6, 7, 8}));
                        iterator.SetPointTolerance(tolerance);
                        iterator.SetSlopeMode(slope);
                        iterator.SetChainage(from);
                        for (const bool forward : {true, false}) {
                            const std::vector<Stop> stops = walk(iterator, forward, 60);
                            for (std::size_t i = 0; i < stops.size(); ++i) {
                                ASSERT_TRUE(std::isfinite(stops[i].chainage)) << i;
                                if (closed && !slope) {
                                    EXPECT_GE(stops[i].chainage, 0.0) << i;
                                    EXPECT_LE(stops[i].chainage, 40.0) << i;
                                } else if (!closed && i > 0) {
                                    EXPECT_EQ(stops[i].chainage > stops[i - 1].chainage,
                                              forward != iterator.IsReversed())
                                        << i;
                                }
                            }
                        }
                        for (const bool forward : {true, false}) {
                            double chainage2D = 0.0;
                            double chainage3D = 0.0;
                            double excess = 0.0;
                            double stepRise = 0.0;
                            CTypeOfChainage kinds;
                            static_cast<void>(iterator.GetNearestChainage(
                                chainage2D, chainage3D, excess, stepRise, forward, true, interval,
                                from, from, kinds, slope));
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace zem_math
