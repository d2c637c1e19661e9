/*
 * Checks where pairs of straights and arcs meet, then whether a piece crosses a closed boundary,
 * then the self-intersection code of whole boundaries. Figures are drawn in small local metres as
 * (north, east) and carried onto the map by a placement, so expected points pass through the same
 * `at` call as the inputs. The intersection calls return whether they found anything and hand the
 * points back through p and q, with `two` at 0 for one point and 1 for two. The full-turn test and
 * the null-pointer call work on plain coordinates instead.
 */
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "boundary_fixture.h"
#include <cmath>

namespace zem_math {
namespace {

using test::Corner;
using test::kPlacements;
using test::Placement;

// Takes local north and east for start and end, in that order; both ends go through the same
// placement, so lengths and angles between pieces stay as drawn.
TAreaSegment line(const Placement& at, double n0, double e0, double n1, double e1) {
    return TAreaSegment(at.at<TCoord3>(n0, e0, 0.0), at.at<TCoord3>(n1, e1, 0.0));
}

TEST(CalcIntersectionWithBoundary, StraightsCrossTouchAndOverlap) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        TCoord3 p;
        TCoord3 q;
        // Starts at 9, neither of the expected values, so a call that succeeds without setting it
        // fails the checks below.
        std::uint8_t two = 9;

        // Crossing in the middle.
        ASSERT_TRUE(calcIntersectionWithBoundary(p, q, two, line(at, 0, 0, 10, 10),
                                                 line(at, 0, 10, 10, 0), true));
        EXPECT_EQ(two, 0);
        EXPECT_TRUE(p.isEqualXY(at.at<TCoord3>(5.0, 5.0, 0.0), 1e-8));

        // The carriers cross beyond the pieces: only found without the on-both flag.
        EXPECT_FALSE(calcIntersectionWithBoundary(p, q, two, line(at, 0, 0, 1, 1),
                                                  line(at, 0, 10, 10, 0), true));
        // The carriers meet at (5, 5), well past the first piece's end at (1, 1), so the last
        // argument alone decides the result.
        EXPECT_TRUE(calcIntersectionWithBoundary(p, q, two, line(at, 0, 0, 1, 1),
                                                 line(at, 0, 10, 10, 0), false));

        // Collinear and overlapping, run either way: the ends of the overlap in the test order.
        ASSERT_TRUE(calcIntersectionWithBoundary(p, q, two, line(at, 0, 0, 0, 10),
                                                 line(at, 0, 14, 0, 6), true));
        // The first piece covers east 0 to 10 and the second 14 down to 6, so they share 6 to 10.
        // The first piece's own end, 10, comes out in p and the second piece's end, 6, in q.
        EXPECT_EQ(two, 1);
        EXPECT_TRUE(p.isEqualXY(at.at<TCoord3>(0.0, 10.0, 0.0), 1e-8));
        EXPECT_TRUE(q.isEqualXY(at.at<TCoord3>(0.0, 6.0, 0.0), 1e-8));

        // End to end: one point.
        ASSERT_TRUE(calcIntersectionWithBoundary(p, q, two, line(at, 0, 0, 0, 10),
                                                 line(at, 0, 10, 0, 20), true));
        // Collinear pieces whose overlap has shrunk to a point must report one point, not the same
        // point twice.
        EXPECT_EQ(two, 0);
        EXPECT_TRUE(p.isEqualXY(at.at<TCoord3>(0.0, 10.0, 0.0), 1e-8));

        // Parallel apart.
        EXPECT_FALSE(calcIntersectionWithBoundary(p, q, two, line(at, 0, 0, 0, 10),
                                                  line(at, 1, 0, 1, 10), true));
    }
}

TEST(CalcIntersectionWithBoundary, ParallelTestIsModuloATurn) {
    // A computed azimuth can round to a full turn; it is still parallel to North.
    TAreaSegment a(TCoord3(0, 0, 0), TCoord3(10, 0, 0));
    TAreaSegment b(TCoord3(4, 0, 0), TCoord3(20, 0, 0));
    // Overwrites just the stored direction; the points still run north from 4 to 20. A plain
    // difference of directions would be a full turn instead of 0, and the overlap from 4 to 10
    // would be missed.
    b.radiusOrDirection = 2 * kPi;
    TCoord3 p;
    TCoord3 q;
    std::uint8_t two = 0;
    ASSERT_TRUE(calcIntersectionWithBoundary(p, q, two, a, b, true));
    EXPECT_EQ(two, 1);
    EXPECT_TRUE(p.isEqualXY(TCoord3(10, 0)));
    EXPECT_TRUE(q.isEqualXY(TCoord3(4, 0)));

    // The stored direction now opposes the points, so the checks cover the result and the count
    // but not which end comes first.
    b.radiusOrDirection = -kPi; // opposite, a turn off
    EXPECT_TRUE(calcIntersectionWithBoundary(p, q, two, a, b, true));
    EXPECT_EQ(two, 1);
}

TEST(CalcIntersectionWithBoundary, StraightAndArcKeepsThePointOnTheArc) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        // The clockwise upper half of the circle of radius 10 about (0, 0), from west to east,
        // and a line along North 6 m east of the centre: it meets the circle at (8, 6) and
        // (-8, 6), only the first on the arc.
        const TAreaSegment arc(at.at<TCoord3>(0.0, -10.0, 0.0), at.at<TCoord3>(0.0, 10.0, 0.0),
                               at.at<TCoord3>(0.0, 0.0, 0.0), TAreaSegment::kClockwise);
        const TAreaSegment chord = line(at, -20, 6, 20, 6);
        // Swapping the arguments must not change the answer: (8, 6) is reported from either side,
        // as sqrt(100 - 36) = 8.
        for (const bool arcFirst : {true, false}) {
            TCoord3 p;
            TCoord3 q;
            std::uint8_t two = 9;
            ASSERT_TRUE(arcFirst ? calcIntersectionWithBoundary(p, q, two, arc, chord, true)
                                 : calcIntersectionWithBoundary(p, q, two, chord, arc, true));
            EXPECT_EQ(two, 0);
            EXPECT_TRUE(p.isEqualXY(at.at<TCoord3>(8.0, 6.0, 0.0), 1e-7));
            ASSERT_TRUE(calcIntersectionWithBoundary(p, q, two, arc, chord, false));
            EXPECT_EQ(two, 1) << "both crossings of the carriers";
        }
    }
}

TEST(CalcIntersectionWithSegment, LinesCirclesAndParallels) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TAreaSegment side = line(at, 0, 0, 0, 10);
        // Directions are azimuths on the map, so they need the placement's turn added just as the
        // points do; without it the line would miss its expected crossing on a turned placement.
        const double north = at.turnRadians();
        const double east = at.turnRadians() + kPi / 2;
        TCoord3 p;
        TCoord3 q;
        std::uint8_t two = 9;

        // The flag after the pointer selects its meaning: true reads a direction through the given
        // point, false a radius about it. The last flag limits the result to the piece itself.
        ASSERT_TRUE(calcIntersectionWithSegment(p, q, two, side, at.at<TCoord3>(-5.0, 4.0, 0.0),
                                                &north, true, true));
        EXPECT_TRUE(p.isEqualXY(at.at<TCoord3>(0.0, 4.0, 0.0), 1e-8));
        // At east 14 the line passes 4 m beyond the end of the side, so it is found only on the
        // side's carrier, as the next call shows.
        EXPECT_FALSE(calcIntersectionWithSegment(p, q, two, side, at.at<TCoord3>(-5.0, 14.0, 0.0),
                                                 &north, true, true));
        EXPECT_TRUE(calcIntersectionWithSegment(p, q, two, side, at.at<TCoord3>(-5.0, 14.0, 0.0),
                                                &north, true, false));

        // Along the side: its two ends; beside it: nothing.
        ASSERT_TRUE(calcIntersectionWithSegment(p, q, two, side, at.at<TCoord3>(0.0, 30.0, 0.0),
                                                &east, true, true));
        // The given point, at east 30, lies outside the side, but the line through it has no ends
        // and so covers the whole side.
        EXPECT_EQ(two, 1);
        EXPECT_TRUE(p.isEqualXY(side.start) && q.isEqualXY(side.end));
        EXPECT_FALSE(calcIntersectionWithSegment(p, q, two, side, at.at<TCoord3>(1.0, 30.0, 0.0),
                                                 &east, true, true));

        // A circle of radius 5 about (3, 5) meets the side at (0, 1) and (0, 9).
        const double radius = 5.0;
        ASSERT_TRUE(calcIntersectionWithSegment(p, q, two, side, at.at<TCoord3>(3.0, 5.0, 0.0),
                                                &radius, false, true));
        EXPECT_EQ(two, 1);
        // The circle's centre is 3 m off the side, so the half chord is sqrt(25 - 9) = 4 and the
        // crossings lie at 5 - 4 = 1 and 5 + 4 = 9. Comparing their distance leaves the order of p
        // and q open.
        EXPECT_NEAR(std::hypot(p.x - q.x, p.y - q.y), 8.0, 1e-7);
    }
    TCoord3 p;
    TCoord3 q;
    std::uint8_t two = 0;
    // With no direction or radius to read and a default piece, the call must answer false.
    EXPECT_FALSE(
        calcIntersectionWithSegment(p, q, two, TAreaSegment(), TCoord3(), nullptr, true, true));
}

TEST(CheckSegmentCrossesBoundary, SharedVerticesCountOnlyWhenAsked) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary square = test::placedBoundary(at, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
        const TAreaSegment diagonal = line(at, 0, 0, 10, 10);
        // The diagonal meets the square at two of its vertices and nowhere else, so the last flag
        // alone turns the answer.
        EXPECT_FALSE(checkSegmentCrossesBoundary(diagonal, square, false));
        EXPECT_TRUE(checkSegmentCrossesBoundary(diagonal, square, true));
        // Leaves through the inside of the east side at (5, 10), which counts even with vertices
        // ignored. The piece in the next check stays 2 m clear of the sides, so asking for
        // vertices finds nothing either.
        EXPECT_TRUE(checkSegmentCrossesBoundary(line(at, 5, 5, 5, 15), square, false));
        EXPECT_FALSE(checkSegmentCrossesBoundary(line(at, 2, 2, 8, 8), square, true));
    }
}

TEST(DiagnoseSelfIntersections, CodesOfSimpleAndCrossingBoundaries) {
    // `code` is expected when the second argument is false and arc chords are examined too,
    // `codeWithoutChords` when it is true.
    struct Case {
        const char* name;
        std::vector<Corner> corners;
        int code;
        int codeWithoutChords;
    };
    // In these cases 4 marks pieces that themselves cross, touch or retrace, and 5 a conflict with
    // an arc's chord alone, which vanishes once chords are left out. For the arc across a side,
    // the radius is sqrt(25 + 9) = 5.83 m, so it reaches north 10.83 and south -0.83 and cuts both
    // sides at east 6. Two straights running back over each other count as simple, whereas an arc
    // and its retrace do not.
    const Case cases[] = {
        {"triangle", {{0, 0}, {0, 10}, {10, 0}}, 0, 0},
        {"bow tie", {{0, 0}, {0, 10}, {10, 0}, {10, 10}}, 4, 4},
        {"side touching a vertex", {{0, 0}, {0, 10}, {10, 10}, {0, 5}}, 4, 4},
        {"two straights", {{0, 0}, {0, 10}}, 0, 0},
        // A half disc over the diameter from (0, -10) to (0, 10) with a vertex on the diameter.
        {"chord through a vertex",
         {{0, -10, true, 0, 0, TAreaSegment::kClockwise}, {0, 10}, {0, 0}},
         5,
         0},
        // The arc bulges inward across two sides of the square.
        {"arc across a side",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0, true, 5, 3, TAreaSegment::kClockwise}},
         4,
         4},
        {"circle of two halves",
         {{0, -10, true, 0, 0, TAreaSegment::kClockwise},
          {0, 10, true, 0, 0, TAreaSegment::kClockwise}},
         0,
         0},
        {"arc and its retrace",
         {{0, -10, true, 0, 0, TAreaSegment::kClockwise},
          {0, 10, true, 0, 0, TAreaSegment::kCounterClockwise}},
         4,
         4},
    };
    for (const Placement& at : kPlacements) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(at.name) + ", " + c.name);
            const TBoundary boundary = test::placedBoundary(at, c.corners);
            EXPECT_EQ(diagnoseSelfIntersections(boundary, false), c.code);
            EXPECT_EQ(diagnoseSelfIntersections(boundary, true), c.codeWithoutChords);
            // Running the boundary backwards flips the turn of its arcs and the order of its
            // pieces, neither of which may alter the code.
            EXPECT_EQ(diagnoseSelfIntersections(test::reversedBoundary(boundary), false), c.code);
        }
    }
}

TEST(DiagnoseSelfIntersections, FilletedCornersRoundedToTheMillimetre) {
    // A 40 m by 20 m rectangle whose corners are tangent arcs of 5 m, its points rounded to
    // 1 mm as a host stores them: neighbours touch only at their shared points.
    const auto rounded = [](const TCoord3& p) {
        // Moves a coordinate by up to half a millimetre, for example 1234.5678 to 1234.568, so a
        // fillet is no longer exactly tangent to its neighbours.
        return TCoord3(std::round(p.x * 1000.0) / 1000.0, std::round(p.y * 1000.0) / 1000.0, 0.0);
    };
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const std::vector<Corner> corners = {
            {0, 5},   {0, 35, true, 5, 35, TAreaSegment::kCounterClockwise},
            {5, 40},  {15, 40, true, 15, 35, TAreaSegment::kCounterClockwise},
            {20, 35}, {20, 5, true, 15, 5, TAreaSegment::kCounterClockwise},
            {15, 0},  {5, 0, true, 5, 5, TAreaSegment::kCounterClockwise}};
        TBoundary boundary;
        // Pieces are built anew from rounded points, so nothing computed from the exact ones
        // carries over. Neighbours round the same shared point to the same value, which keeps the
        // chain closed.
        for (const TAreaSegment& piece : test::placedBoundary(at, corners)) {
            if (piece.isArc()) {
                boundary.emplace_back(rounded(piece.start), rounded(piece.end),
                                      rounded(piece.centre), piece.turn);
            } else {
                boundary.emplace_back(rounded(piece.start), rounded(piece.end));
            }
        }
        // Near a rounded tangent point a straight and its arc may cut each other by a hair; that
        // must still pass as a shared point, in both running directions and with chords examined.
        EXPECT_EQ(diagnoseSelfIntersections(boundary, false), 0);
        EXPECT_EQ(diagnoseSelfIntersections(test::reversedBoundary(boundary), false), 0);
    }
}

} // namespace
} // namespace zem_math
