/*
 * Checks how closed boundaries are built from points and from alignments, restarted at a given
 * point, divided along a chord and queried for side, box and arcs. Figures are written in their
 * own (north, east) metres, and most tests carry them through each entry of kPlacements, so
 * expected points and azimuths must go through the same placement while areas, lengths and piece
 * counts stay unchanged. Results are judged by invariants: closure, piece count, orientation, and
 * areas that add up to the whole. The tests share no mutable state and can run in any order.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "../support/trace_capture.h"
#include "boundary_fixture.h"
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zem_math {
namespace {

using test::areaOf;
using test::Corner;
using test::isClosedChain;
using test::kCw;
using test::kPlacements;
using test::Placement;

TEST(GetClosedBoundary, ClosesOnceAndSkipsRepeatedPoints) {
    TBoundary closed;
    ASSERT_TRUE(getClosedBoundary({{0, 0}, {0, 10}, {10, 10}, {0, 0}}, closed));
    EXPECT_EQ(closed.size(), 3u);
    TBoundary open;
    ASSERT_TRUE(getClosedBoundary({{0, 0}, {0, 10}, {10, 10}}, open));
    EXPECT_EQ(open.size(), 3u);
    EXPECT_TRUE(open.back().end.isEqualXY(TCoord3(0, 0)));

    // A repeated point would make a piece of length 0 whose neighbours cross.
    TBoundary repeated;
    // Five points with (10, 0) given twice must yield four pieces, one for each side of the
    // square.
    ASSERT_TRUE(getClosedBoundary({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, repeated));
    EXPECT_EQ(repeated.size(), 4u);
    EXPECT_EQ(diagnoseSelfIntersections(repeated, false), 0);
    EXPECT_NEAR(areaOf(repeated), 100.0, 1e-12);

    // The capture has to exist before the failing call, or the message would not be recorded. The
    // text is compared literally, so rewording the check in getClosedBoundary breaks this test.
    test::TraceCapture trace;
    TBoundary none;
    EXPECT_FALSE(getClosedBoundary({}, none));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(trace.contains("(inputPointVector.empty()) should be false."));
}

// A gtest ASSERT needs a function returning void, so the result of setFromTwoPoints is dropped
// here. Pass two distinct points: a failure would show up later, in the caller's append or area.
CAlntHeSegment straightFrom(const C2DPoint& a, const C2DPoint& b) {
    CAlntHeSegment straight;
    (void)straight.setFromTwoPoints(a, b);
    return straight;
}

TEST(BoundaryFromPolyline, HiddenStraightsSpiralsAndFullCircles) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        // Takes north before east; in the resulting point x is north and y is east.
        const auto p = [&at](double n, double e) { return at.at<C2DPoint>(n, e); };
        // A 10 m square whose second side is a hidden straight.
        CAlntH square;
        square.setStartPoint(p(0, 0).x, p(0, 0).y);
        ASSERT_TRUE(square.appendElement(straightFrom(p(0, 0), p(0, 10))));
        CAlntHiddenHeSegment hidden;
        ASSERT_TRUE(hidden.setFromTwoPoints(p(0, 10), p(10, 10)));
        ASSERT_TRUE(square.appendElement(hidden));
        ASSERT_TRUE(square.appendElement(straightFrom(p(10, 10), p(10, 0))));
        double area = 0.0;
        double perimeter = 0.0;
        ASSERT_TRUE(computeArea(square, area));
        EXPECT_NEAR(area, 100.0, 1e-6);
        // The three elements measure 30 m and end at (10, 0). The expected 40 m include the
        // closing side back to (0, 0), which the alignment itself does not contain.
        ASSERT_TRUE(computePerimeter(square, perimeter));
        EXPECT_NEAR(perimeter, 40.0, 1e-6);

        // A boundary cannot hold a spiral.
        CAlntH spiralled = square;
        CAlntHeSpiral spiral;
        spiral.getCurve().getCurveGeom().setDefinition(20.0, 100.0, true, true);
        // The append must succeed, so that the refusal below is due to the spiral and not to a
        // failed setup.
        ASSERT_TRUE(spiralled.appendElement(spiral));
        TBoundary refused;
        EXPECT_FALSE(BoundaryFromPolyline(spiralled, refused));

        // A full circle becomes two halves through the point half way round.
        CAlntH circle;
        CArcByCentre full;
        // The centre is already placed by p(), but the angle is a direction of the figure and
        // needs the placement's turn added separately.
        ASSERT_TRUE(full.setFullCircle(p(0, 0), 10.0, CPlaneAngle(at.turnDegrees + 90.0), true));
        circle.setStartPoint(full.getStartPoint().x, full.getStartPoint().y);
        ASSERT_TRUE(circle.appendElement(CAlntHeArc(full)));
        TBoundary halves;
        ASSERT_TRUE(BoundaryFromPolyline(circle, halves));
        ASSERT_EQ(halves.size(), 2u);
        // Each half measures 10 * pi, about 31.416 m. Both halves join the same two points, so
        // straight pieces in their place would enclose nothing: the area of 100 * pi comes wholly
        // from the arcs.
        EXPECT_NEAR(halves.front().length, 10 * kPi, 1e-6);
        EXPECT_NEAR(areaOf(halves), 100 * kPi, 1e-6);
    }
    TBoundary empty;
    EXPECT_FALSE(BoundaryFromPolyline(CAlntH(), empty));
}

/// A 20 m square with a half disc bulging out of its eastern side.
std::vector<Corner> squareWithHalfDisc() {
    // The arc data belong to the piece that starts at the corner: here from (20, 20) to (0, 20)
    // about (10, 20), radius 10, reaching (10, 30). The figure runs clockwise and has 400 + 50 *
    // pi, about 557.08 m^2.
    return {{0, 0}, {20, 0}, {20, 20, true, 10, 20, kCw}, {0, 20}};
}

TEST(ConnectBoundary, StartsAtAPointAndKeepsArcsWhole) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary boundary = test::placedBoundary(at, squareWithHalfDisc());
        const double whole = areaOf(boundary);
        EXPECT_NEAR(whole, 400 + 50 * kPi, 1e-6);
        // The middle of the arc, and a vertex.
        const TCoord3 middle = at.at<TCoord3>(10.0, 30.0, 0.0);
        const TCoord3 vertex = at.at<TCoord3>(20.0, 0.0, 0.0);
        for (const bool forward : {true, false}) {
            SCOPED_TRACE(forward ? "forward" : "backward");
            TBoundary split;
            ASSERT_TRUE(connectBoundary(boundary, middle, forward, split));
            // The four pieces become five because the arc is split at its middle. Its halves are
            // then the first and the last piece, whichever way the boundary is run.
            ASSERT_EQ(split.size(), 5u);
            EXPECT_TRUE(split.front().start.isEqualXY(middle, 1e-9));
            EXPECT_TRUE(split.front().isArc() && split.back().isArc());
            EXPECT_TRUE(isClosedChain(split, 1e-6));
            EXPECT_NEAR(areaOf(split), whole, 1e-6);
            // Holds for either orientation of the input: forward keeps its value, and backward
            // must give the opposite one.
            EXPECT_EQ(boundaryOrientation(split), forward == boundaryOrientation(boundary));

            TBoundary atVertex;
            ASSERT_TRUE(connectBoundary(boundary, vertex, forward, atVertex));
            // Starting at an existing vertex splits nothing, so the count stays four and just the
            // order changes.
            ASSERT_EQ(atVertex.size(), 4u);
            EXPECT_TRUE(atVertex.front().start.isEqualXY(vertex, 1e-9));
            EXPECT_NEAR(areaOf(atVertex), whole, 1e-6);
        }
        TBoundary none;
        // (5, 5) lies inside the figure but on none of its pieces, so there is nowhere to start.
        EXPECT_FALSE(connectBoundary(boundary, at.at<TCoord3>(5.0, 5.0, 0.0), true, none));
    }
}

TEST(CalcBoundaryList, SidesOfAChordMakeUpTheWhole) {
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary boundary = test::placedBoundary(at, squareWithHalfDisc());
        const double whole = areaOf(boundary);
        // A chord from a side to the arc's middle, and one from a vertex to another side.
        const std::pair<TCoord3, TCoord3> chords[] = {
            {at.at<TCoord3>(10.0, 0.0, 0.0), at.at<TCoord3>(10.0, 30.0, 0.0)},
            {at.at<TCoord3>(20.0, 0.0, 0.0), at.at<TCoord3>(0.0, 10.0, 0.0)},
        };
        // The first chord halves the figure, which is symmetric about north 10, into two parts of
        // about 278.54 m^2. The second cuts off the triangle (0, 0), (20, 0), (0, 10) with 100 m^2
        // and leaves about 457.08. Flipping the flag for the same a and b must give the
        // complementary part.
        for (const auto& [a, b] : chords) {
            TBoundary one;
            TBoundary other;
            ASSERT_TRUE(calcBoundaryList(one, boundary, a, b, true));
            ASSERT_TRUE(calcBoundaryList(other, boundary, a, b, false));
            EXPECT_TRUE(isClosedChain(one, 1e-6));
            EXPECT_TRUE(isClosedChain(other, 1e-6));
            EXPECT_EQ(diagnoseSelfIntersections(one, false), 0);
            EXPECT_NEAR(areaOf(one) + areaOf(other), whole, 1e-6);
            EXPECT_EQ(boundaryOrientation(one), boundaryOrientation(boundary));
        }
        TBoundary onOneSide;
        // Both points lie on the western side, so the chord would run along that side and enclose
        // no area.
        EXPECT_FALSE(calcBoundaryList(onOneSide, boundary, at.at<TCoord3>(5.0, 0.0, 0.0),
                                      at.at<TCoord3>(15.0, 0.0, 0.0), true));
    }
}

TEST(CalcBoundaryList, BothEndsOnOneArcGiveTheArcPieceEitherWay) {
    // The clockwise arc (10, 0) -> (-10, 0) about (0, 0) closed by its diameter; a = (-6, 8) and
    // b = (6, 8) lie on it, b first. The small piece between them has 16.35 m^2.
    const double radius = 10.0;
    // Half the chord from b to a is 6 m on a radius of 10 m, which gives the half angle asin(0.6).
    // The sweep is about 1.2870 rad and its sine 0.96, so the piece is 50 * (1.2870 - 0.96) =
    // 16.35.
    const double sweep = 2 * std::asin(0.6);
    const double piece = radius * radius / 2 * (sweep - std::sin(sweep));
    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary half = test::placedBoundary(at, {{10, 0, true, 0, 0, kCw}, {-10, 0}});
        const TCoord3 a = at.at<TCoord3>(-6.0, 8.0, 0.0);
        const TCoord3 b = at.at<TCoord3>(6.0, 8.0, 0.0);
        TBoundary forward;
        ASSERT_TRUE(calcBoundaryList(forward, half, b, a, true));
        ASSERT_EQ(forward.size(), 2u);
        EXPECT_NEAR(areaOf(forward), piece, 1e-6);
        TBoundary backward;
        // Swapping the points and the flag together selects the same piece: running back from a to
        // b covers the stretch that runs forward from b to a. The result must still have the
        // orientation of the original boundary.
        ASSERT_TRUE(calcBoundaryList(backward, half, a, b, false));
        ASSERT_EQ(backward.size(), 2u);
        EXPECT_NEAR(areaOf(backward), piece, 1e-6);
        EXPECT_EQ(boundaryOrientation(backward), boundaryOrientation(half));
    }
}

TEST(BoundaryQueries, PointsSidesBoxesAndArcs) {
    const TBoundary triangle = test::placedBoundary(kPlacements[0], {{0, 0}, {0, 10}, {10, 0}});
    std::vector<C2DPoint> points;
    ASSERT_TRUE(boundaryToPoints(triangle, points));
    // Three pieces give five points, since a shared vertex is listed twice, as the next check
    // shows. The list must not be read as one point per vertex.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_TRUE(points[1].x == points[2].x && points[1].y == points[2].y);
    EXPECT_FALSE(containsArcSegment(triangle));

    for (const Placement& at : kPlacements) {
        SCOPED_TRACE(at.name);
        const TBoundary boundary = test::placedBoundary(at, squareWithHalfDisc());
        EXPECT_TRUE(containsArcSegment(boundary));
        const double north = at.turnRadians();
        // A line along the western side: the figure lies to its right (east).
        EXPECT_EQ(getBoundarySideOfLine(boundary, at.at<TCoord3>(0.0, 0.0, 0.0), &north), 1);
        // The line now runs at east 40, beyond the figure's easternmost point at east 30, so the
        // whole figure lies to its left.
        EXPECT_EQ(getBoundarySideOfLine(boundary, at.at<TCoord3>(0.0, 40.0, 0.0), &north), 0);

        // A half disc lying on the line with its diameter first gives 2; with its arc first, the
        // side of the arc.
        const TBoundary diameterFirst =
            test::placedBoundary(at, {{-10, 0}, {10, 0, true, 0, 0, kCw}});
        const TBoundary arcFirst = test::placedBoundary(at, {{10, 0, true, 0, 0, kCw}, {-10, 0}});
        const TCoord3 centre = at.at<TCoord3>(0.0, 0.0, 0.0);
        EXPECT_EQ(getBoundarySideOfLine(diameterFirst, centre, &north), 2);
        EXPECT_EQ(getBoundarySideOfLine(arcFirst, centre, &north), 1);

        // The box in the figure's own axes: 20 m by 30 m.
        const double inf = std::numeric_limits<double>::infinity();
        // The corners start as an inverted, empty box: every finite coordinate is above -inf and
        // below inf, so no starting value can pass for a real corner.
        TCoord3 maxCorner(-inf, -inf);
        TCoord3 minCorner(inf, inf);
        ASSERT_TRUE(calcRotatedBoundingBox(maxCorner, minCorner, boundary, north));
        // The box is measured along the turned axes, yet its corners come back in map coordinates,
        // hence the comparison with placed points.
        EXPECT_TRUE(maxCorner.isEqualXY(at.at<TCoord3>(20.0, 30.0, 0.0), 1e-6));
        EXPECT_TRUE(minCorner.isEqualXY(at.at<TCoord3>(0.0, 0.0, 0.0), 1e-6));
    }
    // A null azimuth also answers 2, the value given above for the half disc that starts with its
    // diameter, so the code alone does not tell a caller which case occurred.
    EXPECT_EQ(getBoundarySideOfLine(triangle, TCoord3(), nullptr), 2);
}

} // namespace
} // namespace zem_math
