/*
 * Checks that polylines sampled from a road keep within a given tolerance of it. Random roads are
 * built element by element, with plan and profile joints slightly apart, and sampled into a plan
 * polyline and a height polyline. One test samples the road line itself, the other a string at a
 * constant offset. Both hand the result to the same check, which compares chord middles with
 * positions computed directly from the alignments. The roads of a test share one random generator,
 * so each depends on the draws made for those before it.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>
#include <zemmath/stationing/sampling/polyline_from_alignment.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "../support/random.h"
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

/// A road of straights and arcs at grid coordinates with a profile of grades and parabolas whose
/// joints lie up to 1.5 mm either side of the plan joints.
struct RandomRoad {
    CAlntH plan;
    CAlntV profile;
    double start = 0.0;
    double end = 0.0;
    double smallestRadius = 1e30;
};

// Appends eight tangent elements to the plan, then one profile element per plan joint. The plan
// has to be complete first, because the profile's joints are placed around the chainages the plan
// reports.
void buildRoad(test::Random& random, RandomRoad& road) {
    road.start = random.uniform(0.0, 25000.0);
    road.plan.setStartChainage(road.start);
    road.plan.setStartPoint(test::kGridNorth, test::kGridEast);
    C2DPoint at(test::kGridNorth, test::kGridEast);
    CPlaneAngle heading;
    heading.setDegrees(random.uniform(0.0, 360.0));
    std::vector<double> joints;
    double chainage = road.start;
    for (int i = 0; i < 8; ++i) {
        const double length = random.uniform(20.0, 150.0);
        if (random.integer(0, 1) == 0) {
            const C2DPoint to = at + heading.getDirectionVector() * length;
            ASSERT_TRUE(appendLineToPoint(to, road.plan));
            at = to;
        } else {
            const double radius = random.uniform(30.0, 2000.0);
            road.smallestRadius = std::min(road.smallestRadius, radius);
            CArcByCentre arc;
            // The cap of three radii matters for tight arcs: with radius 30 and a drawn length of
            // 150, 90 is passed.
            arc.setByStartAndRatio(at, heading, radius, std::min(length, 3.0 * radius),
                                   random.integer(0, 1) == 0);
            ASSERT_TRUE(road.plan.appendElement(CAlntHeArc(arc)));
            const CHorzAlntElemBase* last =
                road.plan.getElement(road.plan.getNumberOfElements() - 1);
            // Position and heading are read back from the stored element, so the next one starts
            // where this arc ends and in its direction. A straight changes only the position.
            ASSERT_TRUE(last->getEndPoint(at.x, at.y));
            ASSERT_TRUE(last->getEndAzimuth(heading));
        }
        ASSERT_TRUE(road.plan.getEndChainage(chainage));
        joints.push_back(chainage);
    }
    road.end = chainage;
    road.profile.setStartChainage(road.start);
    double height = random.uniform(100.0, 500.0);
    road.profile.setStartHeight(height);
    double from = road.start;
    double grade = random.uniform(-8.0, 8.0);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Shifts of up to 1.5 mm give joints nearer than the 0.5 mm at which stations merge as
        // well as joints farther apart.
        const double to = i + 1 == joints.size() ? road.end + random.uniform(-0.0015, 0.0015)
                                                 : joints[i] + random.uniform(-0.0015, 0.0015);
        const double nextGrade = random.uniform(-8.0, 8.0);
        const bool parabola = random.integer(0, 1) == 0;
        const double endGrade = parabola ? nextGrade : grade;
        ASSERT_TRUE(road.profile.appendElement(
            parabola ? CVerticalElement(height, from, to - from, grade, endGrade)
                     : CVerticalElement(height, from, to - from, grade)));
        // Mean of the two percent grades times the length: 100 m from 2 % to 4 % rises 100 * 6 /
        // 200 = 3 m.
        height += (to - from) * (grade + endGrade) / 200.0;
        from = to;
        grade = endGrade;
    }
}

/// Every chord of `line` at its chainage midpoint stays within the tolerance (times `factor`) of
/// the string `offset` beside the road in plan and, where the profile holds, in height.
void expectChordsWithin(const RandomRoad& road, const CAlignment2DPolyLine& plan,
                        const CAlntProfilePolyLine& heights, double offset, double tolerance,
                        double factor, double endTolerance) {
    ASSERT_GT(plan.count(), 1);
    EXPECT_NEAR(plan.getVertex(0).station, road.start, 1e-6);
    EXPECT_NEAR(plan.getVertex(plan.count() - 1).station, road.end, endTolerance);
    for (std::int32_t i = 0; i + 1 < plan.count(); ++i) {
        const C2DPointAndStation a = plan.getVertex(i);
        const C2DPointAndStation b = plan.getVertex(i + 1);
        const double middle = 0.5 * (a.station + b.station);
        C2DPoint expected;
        ASSERT_TRUE(
            road.plan.getPointAtChainageOffset(middle, offset, expected.x, expected.y, nullptr));
        // On a single arc or parabola the chord is farthest from the curve at its middle, so this
        // one point stands for the whole chord.
        const C2DPoint chord = (a.point + b.point) * 0.5;
        EXPECT_LE(C2DPoint::getDistance(chord, expected), factor * tolerance)
            << "plan chord " << a.station << " to " << b.station;
        double first = 0.0;
        double second = 0.0;
        double expectedHeight = 0.0;
        // Heights are compared only where both ends and the middle have one, since the profile may
        // end up to 1.5 mm before the plan does.
        if (heights.getHeightAtStation(a.station, first, 0) &&
            heights.getHeightAtStation(b.station, second, 0) &&
            road.profile.getHeightAtChainage(middle, expectedHeight)) {
            EXPECT_LE(std::abs(0.5 * (first + second) - expectedHeight), 1.01 * tolerance)
                << "profile chord " << a.station << " to " << b.station;
        }
    }
}

TEST(SamplerFidelity, CommonStationsStayWithinTheTolerance) {
    test::Random random(81);
    for (int road = 0; road < 20; ++road) {
        SCOPED_TRACE(road);
        RandomRoad fixture;
        buildRoad(random, fixture);
        CAlignment3DPolyLine line;
        ASSERT_TRUE(line.makeConverted(&fixture.plan, &fixture.profile, 0.01, 0.01,
                                       DefaultPointConverter()));
        // The walk merges stations within 0.5 mm, so a profile end that close stands for the end.
        expectChordsWithin(fixture, line.getHorizontal(), line.getProfile(), 0.0, 0.01, 1.01,
                           0.0005);
    }
}

TEST(SamplerFidelity, OffsetStringsStayWithinTheTolerance) {
    test::Random random(82);
    for (int road = 0; road < 20; ++road) {
        SCOPED_TRACE(road);
        RandomRoad fixture;
        buildRoad(random, fixture);
        const double offset = random.uniform(-10.0, 10.0);
        CAlignment2DPolyLine plan(false);
        CAlntProfilePolyLine heights(false);
        ASSERT_TRUE(PolyLineFromAlignment(
            fixture.plan, plan, {{fixture.start, offset, 0}, {fixture.end, offset, 0}}, 0.01, 0,
            DefaultPointConverter(), &fixture.profile, &heights));
        // At the same swept angle the gap between chord and arc grows with the radius, so an outer
        // string is allowed more in that ratio. Radius 50 and offset 10 give 1.01 * 60 / 50 =
        // 1.212; without arcs the radius stays 1e30 and the factor is 1.01.
        const double factor =
            1.01 * (fixture.smallestRadius + std::abs(offset)) / fixture.smallestRadius;
        expectChordsWithin(fixture, plan, heights, offset, 0.01, factor, 1e-6);
    }
}

} // namespace
} // namespace zem_math
