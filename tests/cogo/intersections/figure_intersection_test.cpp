/*
 * Checks the intersection of two plane figures, each given as a point, a value and a flag. For a
 * line the value is its bearing in radians, for a circle its radius, and NaN marks a single point.
 * Coordinate x runs north and y east, so bearing 0 follows x. The alignment join takes the same
 * data packed into figure objects.
 */
#include <zemmath/cogo/intersections/figure_intersection.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kTol = kFigureIntersectionTolerance;

TEST(FigureIntersection, SinglePointOnTheOtherFigure) {
    TCoord3 out1;
    TCoord3 out2;
    // Starts as true so that the check for false proves the function wrote it.
    bool two = true;
    const TCoord3 point(10.0, 0.0, 3.0);
    // On a line, in either argument.
    ASSERT_TRUE(calcSegmentIntersection(out1, out2, two, point, kNaN, true, TCoord3(0.0, 0.0), 0.0,
                                        true, false, kTol));
    EXPECT_FALSE(two);
    EXPECT_EQ(out1.x, 10.0);
    // The height comes from the single point, not from the line's reference point.
    EXPECT_EQ(out1.z, 3.0);
    two = true;
    // The point lies at distance 10 from the centre, exactly the radius; the radius 10.1 below
    // misses it by 0.1.
    ASSERT_TRUE(calcSegmentIntersection(out1, out2, two, TCoord3(0.0, 0.0), 10.0, false, point,
                                        kNaN, true, true, kTol));
    EXPECT_FALSE(two);
    EXPECT_EQ(out1.x, 10.0);
    // Off the circle, or two points.
    EXPECT_FALSE(calcSegmentIntersection(out1, out2, two, point, kNaN, true, TCoord3(0.0, 0.0),
                                         10.1, false, false, kTol));
    // Two single points are refused even though they coincide here.
    EXPECT_FALSE(calcSegmentIntersection(out1, out2, two, point, kNaN, true, point, kNaN, true,
                                         false, kTol));
}

TEST(FigureIntersection, LinesAndCircles) {
    TCoord3 out1;
    TCoord3 out2;
    bool two = false;
    ASSERT_TRUE(calcSegmentIntersection(out1, out2, two, TCoord3(0.0, 0.0), 0.0, true,
                                        TCoord3(5.0, 3.0), kHalfPi, true, true, kTol));
    EXPECT_FALSE(two);
    // The first line runs north through the origin and the second east at x = 5, so they meet at
    // (5, 0).
    EXPECT_DOUBLE_EQ(out1.x, 5.0);

    // Circle first or line first gives the same ordered pair.
    for (const bool lineFirst : {true, false}) {
        const TCoord3 linePoint(100.0, 0.0);
        const TCoord3 centre(100.0, 200.0);
        const bool ok = lineFirst ? calcSegmentIntersection(out1, out2, two, linePoint, kHalfPi,
                                                            true, centre, 10.0, false, true, kTol)
                                  : calcSegmentIntersection(out1, out2, two, centre, 10.0, false,
                                                            linePoint, kHalfPi, true, true, kTol);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(two);
        // The line passes through the centre, so the points lie at 200 + 10 and 200 - 10. The one
        // further along the bearing comes first.
        EXPECT_NEAR(out1.y, 210.0, 1e-12);
        EXPECT_NEAR(out2.y, 190.0, 1e-12);
    }

    ASSERT_TRUE(calcSegmentIntersection(out1, out2, two, TCoord3(0.0, 0.0), 3.0, false,
                                        TCoord3(5.0, 0.0), 4.0, false, false, kTol));
    EXPECT_TRUE(two);
    // Radii 3 and 4 with centres 5 apart form a right triangle, so the points lie 3 * 4 / 5 = 2.4
    // to either side of the centre line.
    EXPECT_NEAR(out1.y, 2.4, 1e-12);
}

TEST(FigureIntersection, AlignmentJoinOfAStraightAndAnArc) {
    // A straight running East along North = 0 meets the circle of radius 50 about (30, 100).
    TPlaneFigure straight{TCoord3(0.0, 0.0), kHalfPi, TPlaneFigure::kLine};
    TPlaneFigure arc{TCoord3(30.0, 100.0), 50.0, TPlaneFigure::kCircle};
    TCoord3 out1;
    TCoord3 out2;
    bool two = false;
    ASSERT_TRUE(computeAlignmentJoin(out1, out2, two, straight, arc));
    EXPECT_TRUE(two);
    // The centre is 30 off the line, so the half chord is sqrt(50 * 50 - 30 * 30) = 40 and the
    // points lie at 100 + 40 and 100 - 40.
    EXPECT_NEAR(out1.y, 140.0, 1e-9);
    EXPECT_NEAR(out2.y, 60.0, 1e-9);
    EXPECT_NEAR(out1.x, 0.0, 1e-9);

    // Two straights meet in one point; parallel ones not at all.
    TPlaneFigure north{TCoord3(5.0, 3.0), 0.0, TPlaneFigure::kLine};
    ASSERT_TRUE(computeAlignmentJoin(out1, out2, two, straight, north));
    EXPECT_FALSE(two);
    EXPECT_NEAR(out1.y, 3.0, 1e-12);
    EXPECT_NEAR(out1.x, 0.0, 1e-12);
    // A bearing of 1.5 pi is the reverse of the straight's half pi, so the lines are parallel, 5
    // apart.
    TPlaneFigure parallel{TCoord3(5.0, 3.0), 1.5 * kPi, TPlaneFigure::kLine};
    EXPECT_FALSE(computeAlignmentJoin(out1, out2, two, straight, parallel));
}

} // namespace
} // namespace zem_math
