/*
 * Checks how a horizontal alignment is sampled into a plan polyline along a table of station,
 * offset and height rows, with heights from a vertical alignment where one is given. Most tests
 * call PolyLineFromAlignment with a chord tolerance, a switch for extending past the alignment's
 * ends, and a point converter, then compare the stations written. The last two call the pieces
 * directly: the cutting of loops, the crossing of two segments, and the adding of a single point.
 * Where heights are collected, plan and profile are expected to have equally many vertices.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/sampling/polyline_from_alignment.h>
#include <zemmath/stationing/walkers/horizontal_alignment_walker.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "host_converter.h"
#include "slope_profiles.h"
#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;

std::vector<double> stationsOf(const C2DPolyLine& line) {
    std::vector<double> stations;
    for (std::int32_t i = 0; i < line.count(); ++i) {
        stations.push_back(line.getVertex(i).station);
    }
    return stations;
}

// The size is asserted first so that the loop never reads past the shorter list. That failure
// leaves only this helper, not the test.
void expectStations(const C2DPolyLine& line, const std::vector<double>& expected) {
    const std::vector<double> actual = stationsOf(line);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
    }
}

// Stands in wherever no host conversion is under test, so the coordinates compared are those of
// the alignment itself.
const DefaultPointConverter kIdentity;

TEST(PolyLineFromAlignment, AStraightStringNeedsOnlyItsEnds) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const CAlntH alignment = test::makeStraight(0.0, 100.0, placement);
        CAlignment2DPolyLine plan;
        ASSERT_TRUE(PolyLineFromAlignment(alignment, plan, {{0, 2, 0}, {100, 2, 0}}, 0.01, 0,
                                          kIdentity, nullptr, nullptr));
        // A constant offset from a straight is itself straight, so no vertex is needed between the
        // rows, however the alignment is placed.
        expectStations(plan, {0, 100});
        const C2DPoint end = placement.at<C2DPoint>(100.0, 2.0);
        EXPECT_NEAR(plan.getVertex(1).point.x, end.x, 1e-6);
        EXPECT_NEAR(plan.getVertex(1).point.y, end.y, 1e-6);
        // Only the first vertex is marked as a boundary; the closing one is not.
        EXPECT_EQ(plan.getNumberOfBoundaries(), 1);
        EXPECT_EQ(plan.getPointIndex(0), 0);
    }
}

TEST(PolyLineFromAlignment, TablesOutsideTheAlignmentWriteNothing) {
    const CAlntH alignment = test::makeStraight(0.0, 100.0, kPlacements[0]);
    // No rows at all, a table ending 0.00005 after the start, and one beginning exactly at the
    // end. Each leaves too little of the alignment to sample, which counts as success with no
    // output.
    const std::vector<std::vector<StationOffsetHeight>> tables = {
        {}, {{-50, 1, 0}, {0.00005, 1, 0}}, {{100, 1, 0}, {150, 1, 0}}};
    for (const auto& table : tables) {
        CAlignment2DPolyLine plan;
        EXPECT_TRUE(
            PolyLineFromAlignment(alignment, plan, table, 0.01, 0, kIdentity, nullptr, nullptr));
        EXPECT_EQ(plan.count(), 0);
    }
    // An alignment without elements is a failure, unlike a table that merely misses the alignment.
    const CAlntH empty;
    CAlignment2DPolyLine plan;
    EXPECT_FALSE(PolyLineFromAlignment(empty, plan, {{0, 1, 0}, {10, 1, 0}}, 0.01, 0, kIdentity,
                                       nullptr, nullptr));
}

TEST(PolyLineFromAlignment, RowsBeforeTheStartAreClippedOrExtended) {
    const CAlntH alignment = test::makeStraight(0.0, 100.0, kPlacements[0]);
    const std::vector<StationOffsetHeight> table = {{-100, 0, 0}, {100, 4, 0}};
    CAlignment2DPolyLine plan;
    ASSERT_TRUE(
        PolyLineFromAlignment(alignment, plan, table, 0.01, 0, kIdentity, nullptr, nullptr));
    expectStations(plan, {0, 100});
    // Station 0 is halfway between the rows at -100 and 100, so the offset is halfway from 0 to 4.
    EXPECT_NEAR(plan.getVertex(0).point.y, 2.0, 1e-9) << "the offset interpolated at the start";

    ASSERT_TRUE(
        PolyLineFromAlignment(alignment, plan, table, 0.01, 1, kIdentity, nullptr, nullptr));
    // Appended to the clipped string: the extension adds the row before the start.
    EXPECT_NEAR(plan.getVertex(0).station, -100.0, 1e-9);
    // Before the start the point lies on the start tangent run backwards, so station -100 is at x
    // = -100.
    EXPECT_NEAR(plan.getVertex(0).point.x, -100.0, 1e-9);
}

TEST(PolyLineFromAlignment, BothRowsAtOneStationAreSampled) {
    const CAlntH alignment = test::makeStraight(0.0, 150.0, kPlacements[0]);
    // The offset jumps from 3.5 to 5 at station 100, and both values must survive.
    const std::vector<StationOffsetHeight> table = {
        {0, 3.5, 0}, {100, 3.5, 0}, {100, 5, 0}, {150, 5, 0}};
    CAlignment2DPolyLine plan;
    ASSERT_TRUE(
        PolyLineFromAlignment(alignment, plan, table, 0.01, 0, kIdentity, nullptr, nullptr));
    // The second vertex of the jump is set 0.001 later, which keeps the stations of this polyline
    // distinct.
    expectStations(plan, {0, 100, 100.001, 150});
    EXPECT_NEAR(plan.getVertex(1).point.y, 3.5, 1e-9) << "no diagonal from 3.5 to 5";
    EXPECT_NEAR(plan.getVertex(2).point.y, 5.0, 1e-9);

    // Built with false, the polyline accepts two vertices at one station, so the jump stays
    // exactly at 100.
    CAlignment2DPolyLine shared(false);
    ASSERT_TRUE(
        PolyLineFromAlignment(alignment, shared, table, 0.01, 0, kIdentity, nullptr, nullptr));
    expectStations(shared, {0, 100, 100, 150});
}

TEST(PolyLineFromAlignment, AVerticalJointJustAfterAPlanJointKeepsTheArcSampled) {
    CAlntH alignment = test::makeStraight(0.0, 100.0, kPlacements[0]);
    CArcByCentre arc;
    arc.setByStartAndRatio({100.0, 0.0}, CPlaneAngle(0.0), 100.0, 150.0, true);
    ASSERT_TRUE(alignment.appendElement(CAlntHeArc(arc)));
    // The first grade ends 0.0005 after the straight meets the arc, and the second runs to 250,
    // the end of the arc. The two joints are close enough to be taken for one, and the arc must
    // still be divided into chords from there on.
    const CAlntV profile = test::makeGrades(0.0, 10.0, {{100.0005, 1.0}, {149.9995, -1.0}});
    CAlignment2DPolyLine plan;
    CAlntProfilePolyLine heights;
    ASSERT_TRUE(PolyLineFromAlignment(alignment, plan, {{0, 0, 0}, {250, 0, 0}}, 0.01, 0, kIdentity,
                                      &profile, &heights));
    const std::vector<double> stations = stationsOf(plan);
    ASSERT_GT(stations.size(), 3U);
    EXPECT_NEAR(stations[1], 100.0, 1e-9) << "the straight is one chord";
    EXPECT_NEAR(stations.back(), 250.0, 1e-9);
    for (std::size_t i = 2; i < stations.size(); ++i) {
        // A chord of 0.01 m on a radius of 100 m is 2.83 m long.
        EXPECT_LT(stations[i] - stations[i - 1], 2.9) << stations[i];
    }
    // Each point written to the plan needs its height, or the two polylines no longer match by
    // index.
    EXPECT_EQ(heights.count(), plan.count());
}

TEST(PolyLineFromAlignment, TheLastRowIsSampledAfterASnap) {
    const CAlntH alignment = test::makeStraight(0.0, 100.0, kPlacements[0]);
    // The profile ends 0.0005 short of both the alignment's end and the last row. The output must
    // close at 100 itself, with no vertex at 99.9995.
    const CAlntV profile = test::makeGrades(0.0, 10.0, {{99.9995, 1.0}});
    CAlignment2DPolyLine plan;
    CAlntProfilePolyLine heights;
    ASSERT_TRUE(PolyLineFromAlignment(alignment, plan, {{0, 1, 0}, {100, 1, 0}}, 0.01, 0, kIdentity,
                                      &profile, &heights));
    expectStations(plan, {0, 100});
}

TEST(PolyLineFromAlignment, ExtendedRowsBeyondTheEndTerminate) {
    const CAlntH alignment = test::makeStraight(0.0, 100.0, kPlacements[0]);
    // Each pair is a length and a grade in percent, so the joint is at 120 and the profile ends at
    // 200, while the plan ends at 100.
    const CAlntV profile = test::makeGrades(0.0, 10.0, {{120.0, 1.0}, {80.0, -1.0}});
    CAlignment2DPolyLine plan;
    CAlntProfilePolyLine heights;
    ASSERT_TRUE(PolyLineFromAlignment(alignment, plan, {{0, 0, 0}, {150, 0, 0}, {180, 1, 0}}, 0.01,
                                      1, kIdentity, &profile, &heights));
    // Besides the rows at 0, 150 and 180, the walk stops at the end of the alignment, 100, and at
    // the vertical joint, 120.
    expectStations(plan, {0, 100, 120, 150, 180});
    double height = 0.0;
    ASSERT_TRUE(heights.getHeightAtStation(150.0, height, 0));
    // 1 percent over 120 lifts the height from 10 to 11.2; -1 percent over the next 30 takes off
    // 0.3.
    EXPECT_NEAR(height, 11.2 - 0.3, 1e-9);
    EXPECT_NEAR(plan.getVertex(4).point.y, 1.0, 1e-9) << "on the end tangent";
}

TEST(PolyLineFromAlignment, HostileTablesAndTolerancesEnd) {
    // Rows at chainages that are no numbers or lie far off, and tolerances of every sign, over a
    // profile with a height step and a parabola: the walk comes back, and whatever it writes is
    // finite and in chainage order.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CAlntH alignment = test::makeStraight(0.0, 100.0, kPlacements[1]);
    CAlntV profile = test::makeGrades(0.0, 10.0, {{40.0, 2.0}});
    CVerticalElement step;
    // A step of no length: the 2 percent grade reaches 10.8 at station 40 and the height jumps to
    // 11.8 there. The parabola then starts from the top of the step.
    step.setFromTwoPoints(40.0, 10.8, 40.0, 11.8);
    ASSERT_TRUE(profile.appendElement(step));
    ASSERT_TRUE(profile.appendElement(CVerticalElement(11.8, 40.0, 60.0, 2.0, -2.0)));
    for (const double tolerance : {nan, inf, -inf, -10.0, 0.0, 1e300, 0.01}) {
        // The value goes into the middle row, between good rows at 0 and 100, so it can also break
        // the station order of the table.
        for (const double row : {nan, inf, -inf, -1e300, 1e300, 0.0, 100.0}) {
            for (const int extend : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "tolerance " << tolerance << " row " << row
                                                << " extend " << extend);
                CAlignment2DPolyLine plan;
                CAlntProfilePolyLine heights;
                // Either answer is accepted, since a refusal is fine for such input. Only the
                // vertices actually written are judged.
                static_cast<void>(
                    PolyLineFromAlignment(alignment, plan, {{0, 1, 0}, {row, 2, 0}, {100, 1, 0}},
                                          tolerance, extend, kIdentity, &profile, &heights));
                for (std::int32_t i = 0; i < plan.count(); ++i) {
                    ASSERT_TRUE(std::isfinite(plan.getVertex(i).station)) << i;
                    ASSERT_TRUE(std::isfinite(plan.getVertex(i).point.x)) << i;
                    if (i > 0) {
                        // Equal stations pass; only a step backwards fails.
                        EXPECT_GE(plan.getVertex(i).station, plan.getVertex(i - 1).station) << i;
                    }
                }
            }
        }
    }
}

TEST(PolyLineFromAlignment, RefusedPointsAreLeftOut) {
    const CAlntH alignment = test::makeStraight(0.0, 100.0, kPlacements[0]);
    CAlignment2DPolyLine plan;
    // The alignment runs along x, so the converter refuses the point at 100 and lets 0 and 50
    // through. One refused point does not fail the whole call.
    ASSERT_TRUE(PolyLineFromAlignment(alignment, plan, {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, 0.01,
                                      0, test::RefusingNorthOf(60.0), nullptr, nullptr));
    expectStations(plan, {0, 50});
}

TEST(PolyLineFromAlignment, ALoopIsCutAtTheCrossing) {
    std::vector<OffsetSample> samples;
    // The segment from (10, 5) to (5, -5) crosses the first one, from (0, 0) to (10, 0), at its
    // own middle, (7.5, 0). Heights are the indices 0 to 4, and stations run in tens.
    const std::vector<C2DPoint> points = {{0, 0}, {10, 0}, {10, 5}, {5, -5}, {5, -10}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        OffsetSample sample;
        sample.point = TCoord3(points[i].x, points[i].y, static_cast<double>(i));
        sample.station = 10.0 * static_cast<double>(i);
        samples.push_back(sample);
    }
    CAlignment2DPolyLine plan;
    CAlntProfilePolyLine profile;
    doSampleElement(samples, plan, &profile);
    // The crossing takes the place of the two loop vertices at 10 and 20 and keeps the station of
    // the first.
    expectStations(plan, {0, 10, 30, 40});
    EXPECT_NEAR(plan.getVertex(1).point.x, 7.5, 1e-12);
    EXPECT_NEAR(plan.getVertex(1).point.y, 0.0, 1e-12);
    // The mean of 2.5 on the crossing segment and 0.75 on the crossed one.
    EXPECT_NEAR(profile.getVertex(1).value, 1.625, 1e-12);

    TCoord3 crossing;
    // Parallel segments have no crossing.
    EXPECT_FALSE(IntersectSegments3D(TCoord3(0, 0, 0), TCoord3(1, 0, 0), TCoord3(0, 1, 0),
                                     TCoord3(1, 1, 0), crossing));
    // The segments touch in plan at (1, 0), where one has height 2 and the other 4; the result
    // takes the mean.
    ASSERT_TRUE(IntersectSegments3D(TCoord3(0, 0, 0), TCoord3(1, 0, 2), TCoord3(1, 0, 4),
                                    TCoord3(2, 2, 0), crossing));
    EXPECT_EQ(crossing.z, 3.0) << "a shared end";
}

TEST(AddPointAtStationOffset, ExtrapolatesOutsideTheProfileAndRefusesUnconvertedPoints) {
    const CAlntH alignment = test::makeStraight(0.0, 100.0, kPlacements[0]);
    const CAlntV profile = test::makeGrades(0.0, 10.0, {{50.0, 2.0}});
    const CHorzAlntElemWalker walker(&alignment);
    CAlignment2DPolyLine plan;
    CAlntProfilePolyLine heights;
    ASSERT_TRUE(CAlignment3DPolyLine::addPointAtStationOffset(80.0, -1.0, 0.5, walker, plan,
                                                              kIdentity, &profile, &heights));
    // The profile ends at 50, so its 2 percent grade is carried on to 80: 10 + 1.6, plus the
    // height offset of 0.5.
    EXPECT_NEAR(heights.getVertex(0).value, 10.0 + 1.6 + 0.5, 1e-9);
    EXPECT_NEAR(plan.getVertex(0).point.y, -1.0, 1e-9);
    // A point added singly is marked as a boundary.
    EXPECT_TRUE(plan.isBoundaryIndex(0));

    // Station 90 is beyond the converter's limit of 60. The call must fail before either polyline
    // grows, so that plan and heights stay paired.
    EXPECT_FALSE(CAlignment3DPolyLine::addPointAtStationOffset(
        90.0, 0.0, 0.0, walker, plan, test::RefusingNorthOf(60.0), &profile, &heights));
    EXPECT_EQ(plan.count(), 1);
    EXPECT_EQ(heights.count(), 1);
}

} // namespace
} // namespace zem_math
