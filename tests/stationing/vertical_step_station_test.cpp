/*
 * Checks how a point with an elevation is stationed on the vertical steps of a profile, where
 * chainage alone can't tell positions apart because a step has no plan length. Some tests take
 * profiles made of steps alone, others steps at the start or end of ordinary grades. stationOf and
 * endStationOf gather the many output arguments in a struct. makeProfile takes a start chainage, a
 * start elevation and the elements as pairs of plan length and rise.
 */
#include <zemmath/stationing/slope/vertical_step_station.h>

#include <gtest/gtest.h>

#include "../support/trace_capture.h"
#include "slope_profiles.h"
#include <cmath>

namespace zem_math {
namespace {

using test::makeProfile;

struct VerticalStation {
    bool found = false;
    double chainage = 0.0;
    double offset = 0.0;
    double excess = 0.0;
    double onStep = 0.0;
    bool rising = false;
    bool outside = false;
    // No profile here has an element 99, so an index left unwritten can't pass for a hit on
    // element 0.
    std::uint32_t index = 99;
};

VerticalStation stationOf(const CAlntV& profile, const CAlntH& plan, double north, double east,
                          double elevation) {
    VerticalStation s;
    bool flag = true;
    s.found = Math3DStn::GetVerticalStationAtPoint(&profile, &plan, north, east, elevation,
                                                   s.chainage, s.offset, s.excess, s.onStep,
                                                   s.rising, s.outside, s.index, flag);
    // flag goes in as true, so a found station must have cleared it; after a failed call its value
    // is left open.
    EXPECT_FALSE(flag && s.found);
    return s;
}

TEST(Math3DStnVerticalStation, PointsOnAShaft) {
    // From 10 to 30 at chainage 500 in steps of 8 and 12 m.
    const CAlntV shaft = makeProfile(500.0, 10.0, {{0, 8}, {0, 12}});
    const CAlntH plan = test::makeStraight(0.0, 1000.0);
    struct Case {
        double elevation, onStep;
        std::uint32_t index;
        bool outside;
    };
    // The shaft runs from 10 over 18 to 30. Elevation 25 is 15 m above the foot, past the first 8
    // m, hence index 1. Outside the shaft the distance runs on unclamped (35 gives 25, 5 gives -5)
    // with the index of the nearest element, and the top itself, 30, still counts as inside.
    const Case cases[] = {
        {15.0, 5.0, 0, false}, {25.0, 15.0, 1, false}, {35.0, 25.0, 1, true},
        {5.0, -5.0, 0, true},  {30.0, 20.0, 1, false},
    };
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const CAlntH placed = test::makeStraight(0.0, 1000.0, placement);
        // 3 m along and 4 m across from the shaft give the offset sqrt(9 + 16) = 5 however the
        // plan is placed. The tolerance is wider than for the plan at the origin, as doubles near
        // 5,400,000 lie about 1e-9 apart.
        const auto point = placement.at<C2DPoint>(503.0, 4.0);
        const VerticalStation s = stationOf(shaft, placed, point.x, point.y, 20.0);
        ASSERT_TRUE(s.found);
        EXPECT_NEAR(s.offset, 5.0, 1e-8);
    }
    for (const Case& c : cases) {
        const VerticalStation s = stationOf(shaft, plan, 503.0, 4.0, c.elevation);
        ASSERT_TRUE(s.found) << c.elevation;
        EXPECT_EQ(s.chainage, 500.0);
        EXPECT_NEAR(s.onStep, c.onStep, 1e-12) << c.elevation;
        EXPECT_EQ(s.index, c.index) << c.elevation;
        EXPECT_EQ(s.outside, c.outside) << c.elevation;
        EXPECT_NEAR(s.offset, 5.0, 1e-9) << "from the plan point at 500";
        EXPECT_TRUE(s.rising);
    }
    const CAlntV falling = makeProfile(500.0, 30.0, {{0, -12}, {0, -8}});
    // On a falling shaft the distance counts downwards from the start: 30 - 25 = 5, within the
    // first step of 12 m.
    const VerticalStation s = stationOf(falling, plan, 500.0, 0.0, 25.0);
    ASSERT_TRUE(s.found);
    EXPECT_NEAR(s.onStep, 5.0, 1e-12);
    EXPECT_FALSE(s.rising);
    EXPECT_EQ(s.index, 0U);
}

TEST(Math3DStnVerticalStation, OnlyAPurelyVerticalProfileAndValidInput) {
    const CAlntH plan = test::makeStraight(0.0, 1000.0);
    // The second element has 20 m of plan length, and that one element is enough for the whole
    // profile to be turned down.
    const CAlntV mixed = makeProfile(500.0, 10.0, {{0, 8}, {20, 1}});
    EXPECT_FALSE(stationOf(mixed, plan, 0.0, 0.0, 12.0).found);
    const CAlntV shaft = makeProfile(500.0, 10.0, {{0, 8}});
    // The capture has to exist before the failing calls, as it holds just the lines written during
    // its life.
    test::TraceCapture trace;
    EXPECT_FALSE(stationOf(shaft, plan, std::nan(""), 0.0, 12.0).found);
    EXPECT_TRUE(trace.contains(
        "(isNan(currNorth) || isNan(currEast) || isNan(currElev)) should be false."));
    const CAlntV empty;
    EXPECT_FALSE(stationOf(empty, plan, 0.0, 0.0, 12.0).found);
    EXPECT_TRUE(trace.contains("(GetNumberOfElements(pVert, num_elements)) should be true."));
}

TEST(Math3DStnVerticalStation, ElementOnALeadingRunOfSteps) {
    const CAlntV profile = makeProfile(0.0, 10.0, {{0, 3}, {0, 2}, {50, 1}});
    double excess = -1.0;
    double onStep = -1.0;
    std::uint32_t index = 99;
    bool rising = false;
    // The second argument is a distance along the steps, not an elevation: 4.0 lies past the first
    // step of 3 m and within the second, which ends at 5. The 20.0 tried below lies past that end.
    ASSERT_TRUE(Math3DStn::GetVertElementAt3D(&profile, 4.0, excess, onStep, index, rising));
    EXPECT_EQ(index, 1U);
    EXPECT_EQ(onStep, 4.0);
    EXPECT_EQ(excess, 0.0);
    EXPECT_FALSE(Math3DStn::GetVertElementAt3D(&profile, 20.0, excess, onStep, index, rising))
        << "beyond the run, on the grade";
    EXPECT_FALSE(
        Math3DStn::GetVertElementAt3D(&profile, std::nan(""), excess, onStep, index, rising));
}

struct EndStation {
    bool found = false;
    double excess = 0.0;
    double onSteps = 0.0;
    bool atStart = false;
    double chainage = 0.0;
    double offset = 0.0;
    double elevationOut = 0.0;
    bool beyond = false;
    // Starts at 1 so that the 0 expected on the start steps must have been written by the call.
    std::uint32_t index = 1;
};

EndStation endStationOf(const CAlntV& profile, const CAlntH& plan, const C2DPoint& point,
                        double elevation, double entryChainage) {
    EndStation s;
    // The chainage is input and output in one: the entry value goes in, and a successful call
    // leaves the chainage of the end it picked.
    s.chainage = entryChainage;
    bool flag = true;
    s.found = Math3DStn::GetStationAtPoint(&profile, &plan, point.x, point.y, elevation, s.excess,
                                           s.onSteps, s.atStart, s.chainage, s.offset,
                                           s.elevationOut, s.beyond, s.index, flag);
    return s;
}

TEST(Math3DStnStationAtPoint, OnTheStepsAtTheStart) {
    // A rising step of 4 m at 100, then two grades.
    const CAlntV profile = makeProfile(100.0, 100.0, {{0, 4}, {50, 1}, {50, -1}});
    const CAlntH plan = test::makeStraight(100.0, 100.0);
    struct Case {
        double elevation, excess, elevationOut;
        bool beyond;
        std::uint32_t index;
    };
    // The step runs from 100 to 104. Elevation 102 is 2 m up it; 99 is 1 m below the foot and
    // counts as beyond; 106 is held at the top, 104, where the grades begin, and does not count as
    // beyond.
    const Case cases[] = {
        {102.0, 2.0, 102.0, false, 0},
        {99.0, -1.0, 99.0, true, 0},
        {106.0, 4.0, 104.0, false, 0},
    };
    for (const Case& c : cases) {
        const EndStation s = endStationOf(profile, plan, {1.0, 0.0}, c.elevation, 100.0);
        ASSERT_TRUE(s.found) << c.elevation;
        EXPECT_TRUE(s.atStart);
        EXPECT_NEAR(s.excess, c.excess, 1e-12) << c.elevation;
        EXPECT_NEAR(s.onSteps, c.excess, 1e-12) << c.elevation;
        EXPECT_NEAR(s.elevationOut, c.elevationOut, 1e-12) << c.elevation;
        EXPECT_EQ(s.beyond, c.beyond) << c.elevation;
        EXPECT_EQ(s.index, c.index) << c.elevation;
        EXPECT_EQ(s.chainage, 100.0);
        EXPECT_NEAR(s.offset, 1.0, 1e-9);
    }
    EXPECT_FALSE(endStationOf(profile, plan, {1.0, 0.0}, 102.0, 150.0).found)
        << "an entry chainage at neither end";
    const CAlntV grades = makeProfile(100.0, 100.0, {{50, 1}, {50, 1}, {50, -1}});
    EXPECT_FALSE(endStationOf(grades, plan, {1.0, 0.0}, 102.0, 100.0).found) << "no steps";
    test::TraceCapture trace;
    EndStation s;
    bool flag = false;
    EXPECT_FALSE(Math3DStn::GetStationAtPoint(&profile, nullptr, 0.0, 0.0, 1.0, s.excess, s.onSteps,
                                              s.atStart, s.chainage, s.offset, s.elevationOut,
                                              s.beyond, s.index, flag));
    EXPECT_TRUE(trace.contains("(pHorz) is null."));
}

TEST(Math3DStnStationAtPoint, StepsAtBothEndsTakeTheNearerEnd) {
    // Steps of 4 m up at 0 and 3 m up at 100.
    const CAlntV profile = makeProfile(0.0, 10.0, {{0, 4}, {50, 1}, {50, -1}, {0, 3}});
    // Length along the profile: 4 m up, two grades of sqrt(50 * 50 + 1 * 1) each, and 3 m up,
    // about 107.02 m against 100 m in plan.
    const double slope = 4.0 + 2.0 * std::sqrt(2501.0) + 3.0;
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const CAlntH plan = test::makeStraight(0.0, 100.0, placement);
        const auto point = placement.at<C2DPoint>(98.0, 0.0);
        // The entry chainage 0 names the start, yet the point lies 2 m from the end and 98 m from
        // the start, so the end is taken and the chainage comes back as 100.
        EndStation s = endStationOf(profile, plan, point, 15.0, 0.0);
        ASSERT_TRUE(s.found);
        EXPECT_FALSE(s.atStart);
        EXPECT_NEAR(s.chainage, 100.0, 1e-9);
        EXPECT_NEAR(s.offset, 2.0, 1e-8);
        // The point stands 1 m up the 3 m end step, 2 m below its top at 17.
        EXPECT_NEAR(s.excess, slope - 100.0 - 2.0, 1e-9);
        // The end step begins at 10 + 4 + 1 - 1 = 14, so elevation 15 is 1 m up it.
        EXPECT_NEAR(s.onSteps, 1.0, 1e-12);
        EXPECT_EQ(s.index, 3U);
        EXPECT_FALSE(s.beyond);
        s = endStationOf(profile, plan, point, 20.0, 0.0);
        ASSERT_TRUE(s.found);
        EXPECT_TRUE(s.beyond);
        // Elevation 20 is 3 m above the top at 17. Here the excess is not held at the top as on
        // the start step: 107.02 - 100 + 3 = 10.02.
        EXPECT_NEAR(s.excess, slope - 100.0 + 3.0, 1e-9);
        // Nearer the start point the start steps hold it.
        s = endStationOf(profile, plan, placement.at<C2DPoint>(1.5, 0.0), 12.0, 0.0);
        ASSERT_TRUE(s.found);
        EXPECT_TRUE(s.atStart);
        EXPECT_NEAR(s.offset, 1.5, 1e-8);
        EXPECT_NEAR(s.onSteps, 2.0, 1e-12);
    }
}

} // namespace
} // namespace zem_math
