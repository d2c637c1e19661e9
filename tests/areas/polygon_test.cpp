/*
 * Checks the polygon routines on point sequences, from signed area, box and crossings to closing
 * points and cuts of a wanted area. Coordinates are x to the north and y to the east, angles are
 * degrees clockwise from north, and counter-clockwise figures have positive area. A polygon reads
 * its points through a pointer, so the sequence is created first and has to outlive it. The tests
 * for cuts take an open chain with side rays from its ends, and most close it with the two
 * returned points to measure the area again.
 */
#include <zemmath/areas/polygons/polygon.h>
#include <zemmath/areas/polygons/polygon_area_cut.h>
#include <zemmath/areas/polygons/vector_2d.h>

#include <tests/support/placement.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

// Lends a vector to a polygon as a point sequence. Changes to the vector reach the polygon, except
// where it has cached a value. The index is not checked, so it must lie between 0 and the count
// less one.
struct Points : CPointSequence {
    explicit Points(std::vector<C2DPoint> p) : points(std::move(p)) {}
    int getNumberOfPoints() const override { return static_cast<int>(points.size()); }
    void getPoint(int i, C2DPoint& out) const override { out = points[i]; }
    std::vector<C2DPoint> points;
};

// Runs north, east and south, so it is clockwise and its signed area is -1.
const std::vector<C2DPoint> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(C2DPolygon, SignedAreaFollowsTheTurn) {
    const Points clockwise(kSquare);
    const Points counterClockwise({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_EQ(C2DPolygon(&clockwise).getSignedArea(), -1.0);
    EXPECT_EQ(C2DPolygon(&counterClockwise).getSignedArea(), 1.0);
    EXPECT_EQ(getAbsArea(C2DPolygon(&clockwise)), 1.0);

    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        std::vector<C2DPoint> moved;
        for (const C2DPoint& p : {C2DPoint(0, 0), C2DPoint(0, 40), C2DPoint(30, 40)}) {
            moved.push_back(placement.at<C2DPoint>(p.x, p.y));
        }
        const Points triangle(moved);
        // East and then north is a left turn, so the sign is positive: 40 * 30 / 2 = 600. The
        // perimeter includes the closing edge, 40 + 30 + 50 = 120.
        EXPECT_NEAR(C2DPolygon(&triangle).getSignedArea(), 600.0, 1e-6) << "east, then north";
        EXPECT_NEAR(getPerimeter(C2DPolygon(&triangle)), 120.0, 1e-8);
    }
}

TEST(C2DPolygon, EmptyAndTinySequences) {
    const Points none({});
    const C2DPolygon empty(&none);
    EXPECT_EQ(empty.getSignedArea(), 0.0);
    // Without points there is no smallest value, so the bound is NaN, while area and perimeter are
    // 0. NaN is unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(empty.getMinX()));
    EXPECT_EQ(getPerimeter(empty), 0.0);
    int high = 5;
    int low = 5;
    // Starting from 5 shows that the indices are written. Here 0 names no existing point, so a
    // caller has to know that the sequence is not empty before using it.
    EXPECT_EQ(extremePoints(empty, CPlaneAngle(0.0), high, low), 0.0);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(low, 0);

    const Points one({{3, 4}});
    EXPECT_EQ(getPerimeter(C2DPolygon(&one)), 0.0);
    const Points two({{0, 0}, {3, 4}});
    // Two points are closed like any other polygon, 5 out and 5 back.
    EXPECT_EQ(getPerimeter(C2DPolygon(&two)), 10.0);
}

TEST(C2DPolygon, BoxAndWidth) {
    const Points square(kSquare);
    const C2DPolygon polygon(&square);
    EXPECT_EQ(polygon.getMaxX(), 1.0);
    EXPECT_EQ(polygon.getMinY(), 0.0);
    int high = -1;
    int low = -1;
    // Distances are measured across the direction, to its right. Looking north this is y, where
    // points 2 and 3 tie at 1 and points 0 and 1 at 0; the first of each pair is reported.
    EXPECT_DOUBLE_EQ(extremePoints(polygon, CPlaneAngle(0.0), high, low), 1.0);
    EXPECT_EQ(high, 2) << "the first point to the far right of North is (1, 1)";
    EXPECT_EQ(low, 0);
    // Across north-east the corners (1, 0) and (0, 1) are furthest apart, by the diagonal of the
    // square.
    EXPECT_NEAR(extremePoints(polygon, CPlaneAngle(45.0), high, low), std::sqrt(2.0), 1e-15);

    // Four different bounds, read first in every order, and again after the points change.
    Points rectangle({{2, 5}, {3, 5}, {3, 9}, {2, 9}});
    C2DPolygon box(&rectangle);
    EXPECT_EQ(box.getMaxY(), 9.0);
    EXPECT_EQ(box.getMinX(), 2.0);
    EXPECT_EQ(box.getMaxX(), 3.0);
    EXPECT_EQ(box.getMinY(), 5.0);
    rectangle.points = {{-4, -1}, {7, -1}, {7, 6}, {-4, 6}};
    // The points now reach only 6, but the old 9 comes back. Whoever changes the sequence has to
    // call reset before reading the bounds again.
    EXPECT_EQ(box.getMaxY(), 9.0) << "cached until reset";
    box.reset();
    EXPECT_EQ(box.getMinY(), -1.0);
    EXPECT_EQ(box.getMaxY(), 6.0);
    EXPECT_EQ(box.getMinX(), -4.0);
    EXPECT_EQ(box.getMaxX(), 7.0);
    double minFirst = 0.0;
    double minSecond = 0.0;
    double maxFirst = 0.0;
    double maxSecond = 0.0;
    box.computeMinMaxBox(minFirst, minSecond, maxFirst, maxSecond);
    EXPECT_EQ(minFirst, -4.0);
    EXPECT_EQ(minSecond, -1.0);
    EXPECT_EQ(maxFirst, 7.0);
    EXPECT_EQ(maxSecond, 6.0);
}

TEST(C2DPolygon, AreaRightOfALine) {
    const Points square(kSquare);
    const C2DPolygon polygon(&square);
    // The result carries the sign of the polygon, negative for this clockwise square. A line going
    // north at y = 5 has the square on its left, one at y = -5 on its right. Any line through the
    // centre halves it, as the one at 30 degrees shows.
    EXPECT_DOUBLE_EQ(getPartArea(polygon, {0, 5}, CPlaneAngle(0.0)), 0.0) << "wholly left";
    EXPECT_DOUBLE_EQ(getPartArea(polygon, {0, -5}, CPlaneAngle(0.0)), -1.0) << "wholly right";
    EXPECT_NEAR(getPartArea(polygon, {0, 0}, CPlaneAngle(45.0)), -0.5, 1e-15);
    EXPECT_NEAR(getPartArea(polygon, {0.5, 0.5}, CPlaneAngle(30.0)), -0.5, 1e-15);
}

TEST(C2DPolygon, CrossingEdges) {
    const Points triangle({{0, 0}, {1, 0}, {0, 1}});
    int first = -1;
    int second = -1;
    // Every two edges of a triangle share a corner, and such contact does not count as a crossing.
    EXPECT_FALSE(getCrossingSegments(C2DPolygon(&triangle), first, second, -1, true));
    EXPECT_FALSE(intersectsItself(C2DPolygon(&triangle)));

    const Points bowTie({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    // Edges are numbered by their starting point. Edge 0 from (0, 0) to (1, 1) and edge 2 from (1,
    // 0) to (0, 1) cross at (0.5, 0.5).
    EXPECT_TRUE(getCrossingSegments(C2DPolygon(&bowTie), first, second, -1, true));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    const Points square(kSquare);
    const C2DPolygon polygon(&square);
    // The segment crosses x = 0, where edge 3 returns from the last point to the first. A last
    // point of -1 includes that edge, while 3 ends the search at point 3 and leaves it out.
    EXPECT_EQ(getCrossingSegment(polygon, {-1, 0.5}, {0.5, 0.5}, 0, -1), 3) << "the closing edge";
    EXPECT_EQ(getCrossingSegment(polygon, {-1, 0.5}, {0.5, 0.5}, 0, 3), -1);
}

TEST(C2DPolygon, TrianglePointOnRayHasTheArea) {
    C2DPoint q;
    ASSERT_TRUE(trianglePointOnRay(CPlaneAngle(0.0), {0, 0}, {0, 10}, 25.0, q));
    // The three terms go once round the triangle, so their sum is its signed area.
    const double area =
        trapezoidSum({0, 10}, q) + trapezoidSum(q, {0, 0}) + trapezoidSum({0, 0}, {0, 10});
    EXPECT_NEAR(area, 25.0, 1e-12);
    q = {7, 7};
    // A ray due east runs along the line through both points, so every triangle on it is flat and
    // no distance reaches 25. The call fails and q keeps its value.
    EXPECT_FALSE(trianglePointOnRay(CPlaneAngle(90.0), {0, 0}, {0, 10}, 25.0, q));
    EXPECT_EQ(q, C2DPoint(7, 7));
}

TEST(C2DPolygon, ClosingPointOfATwoPointChainLiesAhead) {
    const Points chain({{0, 0}, {0, 10}});
    const C2DPolygon polygon(&chain);
    // Both signs of the target must give a point ahead on the ray. The chain's own edge lies on x
    // = 0 and adds nothing, so two terms are enough below.
    for (const double target : {25.0, -25.0}) {
        C2DPoint q;
        ASSERT_TRUE(getAreaClosingPoint(polygon, CPlaneAngle(0.0), target, q)) << target;
        EXPECT_GT(q.x, 0.0) << target;
        EXPECT_NEAR(std::abs(trapezoidSum({0, 10}, q) + trapezoidSum(q, {0, 0})), 25.0, 1e-12);
    }
    C2DPoint untouched(1, 1);
    // One variable serves as both outputs, so a single comparison covers the two.
    EXPECT_FALSE(getSplitPoints(polygon, -1.0, {0, 0}, {0, 10}, CPlaneAngle(45.0),
                                CPlaneAngle(315.0), CPlaneAngle(45.0), CPlaneAngle(45.0), untouched,
                                untouched));
    EXPECT_EQ(untouched, C2DPoint(1, 1));
}

TEST(PolygonAreaCut, ConvergingSideRaysTakeTheRootBeforeTheirMeeting) {
    const Points chain({{0, 0}, {0, 10}});
    const C2DPolygon polygon(&chain);
    C2DPoint a;
    C2DPoint b;
    // The rays meet at (5, 5). At depth d the strip is 10 - 2 d wide and holds 10 d - d^2, which
    // is 16 at d = 2 and again at d = 8. The second root lies past the meeting point, so the cut
    // belongs at 2.
    ASSERT_TRUE(
        getAreaCutParallelToChord(polygon, CPlaneAngle(45.0), CPlaneAngle(315.0), 16.0, a, b));
    EXPECT_NEAR(a.x, 2.0, 1e-12);
    EXPECT_NEAR(a.y, 2.0, 1e-12);
    EXPECT_NEAR(b.x, 2.0, 1e-12);
    EXPECT_NEAR(b.y, 8.0, 1e-12);
    const Points closed({{0, 0}, {0, 10}, b, a});
    EXPECT_NEAR(C2DPolygon(&closed).getSignedArea(), 16.0, 1e-12);

    // Rays to the south give the mirrored cut for the same positive target. The rays choose the
    // side, and the closed figure then runs clockwise with a negative area.
    ASSERT_TRUE(
        getAreaCutParallelToChord(polygon, CPlaneAngle(135.0), CPlaneAngle(225.0), 16.0, a, b));
    EXPECT_NEAR(a.x, -2.0, 1e-12);
    EXPECT_NEAR(b.y, 8.0, 1e-12);
    const Points right({{0, 0}, {0, 10}, b, a});
    EXPECT_NEAR(C2DPolygon(&right).getSignedArea(), -16.0, 1e-12);

    a = b = {9, 9};
    // One ray leaves the chord to the north and the other to the south, so there is no strip
    // between them.
    EXPECT_FALSE(
        getAreaCutParallelToChord(polygon, CPlaneAngle(45.0), CPlaneAngle(225.0), 16.0, a, b));
    EXPECT_EQ(a, C2DPoint(9, 9));
}

TEST(PolygonAreaCut, PerpendicularSideRaysAndZeroRemainder) {
    const Points chain({{0, 0}, {0, 10}});
    const C2DPolygon polygon(&chain);
    C2DPoint a;
    C2DPoint b;
    // Parallel rays 10 m apart make the quadratic term vanish, and the depth is 50 / 10 = 5.
    ASSERT_TRUE(getAreaCutParallelToChord(polygon, CPlaneAngle(0.0), CPlaneAngle(0.0), 50.0, a, b));
    EXPECT_NEAR(a.x, 5.0, 1e-12);
    EXPECT_NEAR(b.x, 5.0, 1e-12);
    // With no area to add, the cut falls exactly on the ends of the chain.
    ASSERT_TRUE(getAreaCutParallelToChord(polygon, CPlaneAngle(0.0), CPlaneAngle(0.0), 0.0, a, b));
    EXPECT_EQ(a, C2DPoint(0, 0));
    EXPECT_EQ(b, C2DPoint(0, 10));
}

TEST(PolygonAreaCut, CutParallelToADirection) {
    const Points chain({{0, 0}, {0, 10}});
    const C2DPolygon polygon(&chain);
    C2DPoint a;
    C2DPoint b;
    // Side rays due north from both ends, a cut line running at 80 degrees.
    ASSERT_TRUE(getAreaCutByDirection(polygon, CPlaneAngle(0.0), CPlaneAngle(0.0),
                                      CPlaneAngle(80.0), 60.0, a, b));
    // The mean depth is 60 / 10 = 6. At 80 degrees the line gains 10 / tan(80), about 1.763 m, to
    // the north on its way, so a lies about 5.118 and b about 6.882 m north.
    const Points closed({{0, 0}, {0, 10}, b, a});
    EXPECT_NEAR(std::abs(C2DPolygon(&closed).getSignedArea()), 60.0, 1e-9);
    C2DPoint along = b - a;
    EXPECT_NEAR(std::atan2(along.y, along.x), 80.0 * std::acos(-1.0) / 180.0, 1e-12);

    // A cut parallel to the side rays never meets them.
    EXPECT_FALSE(getAreaCutByDirection(polygon, CPlaneAngle(0.0), CPlaneAngle(0.0),
                                       CPlaneAngle(0.0), 60.0, a, b));
}

TEST(Vector2D, LengthCrossAndDot) {
    EXPECT_EQ(vectorLength2({3, 4}), 5.0);
    // North crossed with east is +1, so a right turn is positive here, the opposite of the sign of
    // getSignedArea.
    EXPECT_EQ(crossProduct2({1, 0}, {0, 1}), 1.0);
    EXPECT_EQ(dotProduct2({1, 2}, {3, 4}), 11.0);
}

} // namespace
} // namespace zem_math

namespace zem_math {
namespace {

TEST(PolygonAreaCut, SideRaysToTheRightReachTheTarget) {
    const Points chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const C2DPolygon polygon(&chain);
    ASSERT_DOUBLE_EQ(polygon.getSignedArea(), -100.0);
    // The chain already holds 100 m^2, so 50 remain over a chord of 10 m and the cut lies 5 m
    // south, at x = -5. Either sign of the target must lead there, and the closed figure keeps its
    // clockwise sign.
    for (const double target : {150.0, -150.0}) {
        C2DPoint a;
        C2DPoint b;
        ASSERT_TRUE(getAreaCutParallelToChord(polygon, CPlaneAngle(180.0), CPlaneAngle(180.0),
                                              target, a, b))
            << target;
        const Points closed({{0, 0}, {10, 0}, {10, 10}, {0, 10}, b, a});
        EXPECT_NEAR(C2DPolygon(&closed).getSignedArea(), -150.0, 1e-9) << target;
    }
}

TEST(C2DPolygon, ClosingPointOnTheRayAtGridIsKept) {
    // Near 5.4 million neighbouring doubles are about 1e-9 apart, so a computed point need not
    // fall exactly on its ray and still has to be accepted. A triangle of 50 m^2 over the 10 m
    // chain reaches 10 m to the east.
    const Points chain({{5400000.123, 500000.456}, {5400010.123, 500000.456}});
    const C2DPolygon polygon(&chain);
    C2DPoint q;
    ASSERT_TRUE(getAreaClosingPoint(polygon, CPlaneAngle(90.0), 50.0, q));
    EXPECT_GT(q.y, 500000.456) << "ahead of the first point";
    EXPECT_EQ(getCrossingSegment(polygon, {0, 0}, {1, 1}, 0, 17), -1)
        << "a last point past the end";
    const Points none({});
    EXPECT_EQ(getCrossingSegment(C2DPolygon(&none), {0, 0}, {1, 1}, 0, -1), -1);
}

} // namespace
} // namespace zem_math

namespace zem_math {
namespace {

TEST(PolygonAreaCut, NearlyParallelSideRaysAtGridHoldTheTarget) {
    // Side rays a hair's breadth from parallel, as directions measured between grid points come:
    // the root of the strip must not cancel.
    const double turn = 0.3719; // radians
    const C2DPoint first(5400000.123, 500000.456);
    const C2DPoint last = first + C2DPoint(100.0 * std::cos(turn), 100.0 * std::sin(turn));
    const Points chain({first, last});
    const C2DPolygon polygon(&chain);
    // The azimuth of the chord in degrees plus 90, so the first ray leaves it at a right angle to
    // its right.
    const double side = turn * 180.0 / std::acos(-1.0) + 90.0;
    // The skews are in degrees, with both signs so that the rays spread or converge. 1e-8 degrees
    // is about 1.7e-10 radians, which changes the width of a strip 2000 / 100 = 20 m deep by about
    // 3.5e-9 m and leaves a quadratic term close to zero.
    for (const double skew : {3e-9, 1e-8, 7e-8, -3e-9, -1e-8, -7e-8}) {
        for (const double target : {2000.0, 4321.5}) {
            C2DPoint a;
            C2DPoint b;
            ASSERT_TRUE(getAreaCutParallelToChord(polygon, CPlaneAngle(side),
                                                  CPlaneAngle(side + skew), target, a, b))
                << skew << " " << target;
            // Taken relative to first, the coordinates stay small and the area check adds little
            // rounding of its own. A step of 1e-9 m in the cut, across the 100 m chord, is 1e-7
            // m^2, for which the tolerance of 1e-6 leaves room.
            const Points closed({{0, 0}, last - first, b - first, a - first});
            // The rays leave the chord to its right, so the figure runs clockwise.
            EXPECT_NEAR(C2DPolygon(&closed).getSignedArea(), -target, 1e-6)
                << skew << " " << target;
        }
    }
}

} // namespace
} // namespace zem_math
