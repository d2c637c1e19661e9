/*
 * Tests the chain of arcs that stands in for a spiral, and the intersections of spirals with lines
 * and with each other. makeSpiral builds a spiral at a given placement, and points computed on the
 * spiral itself serve as the truth for arc ends and hits. Hits may differ from that truth by the
 * small sideways deviation of the arcs, so the tolerances grow with the length squared over the
 * radius.
 */
#include <zemmath/segments/curves/curve_spiral.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/intersections/spiral_arcs.h>
#include <zemmath/segments/lines/line.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

constexpr double kPiValue = 3.141592653589793;

CCurveSpiral makeSpiral(const test::Placement& placement, double length, double radius,
                        bool positive, bool in) {
    CCurveSpiral spiral;
    // An EXPECT is used because a fatal ASSERT returns without a value, which a function that
    // returns a spiral cannot do.
    EXPECT_TRUE(spiral.getCurveGeom().setDefinition(length, radius, positive, in));
    const auto start = placement.at<C2DPoint>(0.0, 0.0);
    spiral.setPlacementDeg(start.x, start.y, placement.turnDegrees);
    return spiral;
}

TEST(SpiralArcs, TwentyArcsThroughThePointsOfTheSpiral) {
    const CCurveSpiral spiral = makeSpiral(test::kPlacements[3], 100.0, 300.0, true, true);
    std::vector<CCurveArc> arcs;
    ASSERT_TRUE(ApproximateSpiralByArcs(spiral, arcs));
    ASSERT_EQ(arcs.size(), 20u);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        C2DPoint end;
        // Twenty arcs over 100 m are 5 m each: arc 0 must end at 5 m and arc 19 at 100 m, the end
        // of the spiral.
        ASSERT_TRUE(spiral.getPointAt(5.0 * (i + 1), end));
        EXPECT_NEAR(arcs[i].getEndNorth(), end.x, 1e-8);
        EXPECT_NEAR(arcs[i].getEndEast(), end.y, 1e-8);
        EXPECT_EQ(arcs[i].getRangeMode(), ESegmentBounds::kTolerant);
    }
    // A spiral that was never defined is refused, even though `arcs` still holds the result of the
    // call before.
    EXPECT_FALSE(ApproximateSpiralByArcs(CCurveSpiral(), arcs));
}

// A line crossing at an odd angle meets the spiral within the arcs' deviation of the true point.
TEST(SpiralArcs, LineCrossingAgainstTheSpiralPoint) {
    struct Case {
        double length;
        double radius;
        bool positive;
        bool in;
    };
    for (const Case& c : {Case{60.0, 1000.0, true, true}, Case{100.0, 300.0, false, true},
                          Case{200.0, 200.0, true, false}}) {
        for (const test::Placement& placement : test::kPlacements) {
            SCOPED_TRACE(placement.name);
            const CCurveSpiral spiral = makeSpiral(placement, c.length, c.radius, c.positive, c.in);
            for (const double fraction : {0.12, 0.37, 0.61, 0.93}) {
                const double distance = fraction * c.length;
                C2DPoint on;
                ASSERT_TRUE(spiral.getPointAt(distance, on));
                const double crossing = 50.0 * kPiValue / 180.0;
                const CPlaneAngle across(spiral.getAzimuthDegAt(distance) + 50.0);
                // The line runs 20 m to either side of the point, at 50 degrees to the spiral's
                // direction there.
                TLine line(across.getPolarPoint(-20.0, on), across.getPolarPoint(20.0, on));
                std::vector<C2DPoint> hits;
                ASSERT_TRUE(IntersectSegments(spiral, line, hits)) << distance;
                ASSERT_EQ(hits.size(), 1u) << distance;
                // A sideways error of the arcs moves the hit along the slanted line by that error
                // divided by the sine of the crossing angle. For L 200 and R 200 this gives 2.2e-4
                // / 0.766, about 0.29 mm.
                const double tolerance =
                    (1.1e-6 * c.length * c.length / c.radius + 1e-8) / std::sin(crossing);
                EXPECT_NEAR(C2DPoint::getDistance(hits[0], on), 0.0, tolerance) << distance;

                std::vector<C2DPoint> reversed;
                ASSERT_TRUE(IntersectSegments(line, spiral, reversed));
                ASSERT_EQ(reversed.size(), 1u);
                EXPECT_EQ(reversed[0], hits[0]);
            }
        }
    }
}

TEST(SpiralArcs, TwoSpiralsCross) {
    const test::Placement& grid = test::kPlacements[2];
    const CCurveSpiral first = makeSpiral(grid, 100.0, 300.0, true, true);
    // The mirror image of the first about the line through its point at 60 m, at right angles.
    C2DPoint meet;
    ASSERT_TRUE(first.getPointAt(60.0, meet));
    // Holds the first spiral's azimuth at 60 m turned by 90 degrees, so it points across that
    // spiral.
    const CPlaneAngle tangent(first.getAzimuthDegAt(60.0) + 90.0);
    CCurveSpiral second;
    ASSERT_TRUE(second.getCurveGeom().setDefinition(100.0, 300.0, false, true));
    // The second spiral starts 60 m back from `meet`. It is turned by 3 degrees and bends, so it
    // need not pass through `meet` itself, and the hits are checked by their offsets from both
    // spirals instead.
    const C2DPoint start = tangent.getPolarPoint(-first.getTotalLength() * 0.6, meet);
    second.setPlacement(start.x, start.y, CPlaneAngle(tangent.getDegrees() - 3.0));
    std::vector<C2DPoint> hits;
    ASSERT_TRUE(IntersectSegments(first, second, hits));
    double along = 0.0;
    double offset = 0.0;
    for (const C2DPoint& hit : hits) {
        ASSERT_TRUE(first.getStationOffset(hit, along, offset));
        // For L 100 and R 300 the arcs' deviation allowed in the test above is about 3.7e-5 m, so
        // 1e-4 leaves room for it.
        EXPECT_NEAR(offset, 0.0, 1e-4);
        ASSERT_TRUE(second.getStationOffset(hit, along, offset));
        EXPECT_NEAR(offset, 0.0, 1e-4);
    }
}

// A spiral without length has no arcs that could meet anything, not even at its own point.
TEST(SpiralArcs, SpiralWithoutLengthHasNoHit) {
    CCurveSpiral spiral;
    ASSERT_TRUE(spiral.getCurveGeom().setDefinition(0.0, 100.0, true, true));
    // The spiral counts as valid, so the missing hit below must come from its zero length and not
    // from a refused definition.
    ASSERT_TRUE(spiral.isValid());
    const TLine line({-1.0, -1.0}, {1.0, 1.0});
    std::vector<C2DPoint> hits;
    EXPECT_FALSE(IntersectSegments(spiral, line, hits));
    EXPECT_TRUE(hits.empty());
}

} // namespace
} // namespace zem_math
