/*
 * Checks the arc that rounds the corner of two lines, and the projection of a point onto a line.
 * The fillet tests go from right angles with known tangent points, through random corners at grid
 * coordinates, to line pairs that have no usable corner. Lines are built with line, and the random
 * corners are verified with distanceToLine, which is independent of the fillet code. Refused calls
 * must leave their output as it was, which is why outputs are filled before those calls.
 */
#include <zemmath/areas/fits/fillet.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

CGenericLineImpl line(const C2DPoint& a, const C2DPoint& b) {
    return CGenericLineImpl(a, b, ESegmentBounds::kStrict);
}

// The cross product is the area spanned by the line and the offset to p; divided by the line's
// length it is the perpendicular distance. It measures to the infinite line, and needs two
// distinct ends, as it divides by their distance.
double distanceToLine(const CGenericLineImpl& l, const C2DPoint& p) {
    const C2DPoint d = l.getEndPoint() - l.getStartPoint();
    return std::abs(crossProduct(d, p - l.getStartPoint())) / d.getLength();
}

// One case of the right-angle test: the length of both legs and the arc length expected for a
// radius of 10.
struct Corner {
    double legLength;
    double arcLength;
};

// A right-angled corner at every placement, the side point in each quarter: the arc touches both
// lines, and is the quarter arc when both legs reach its tangent points, else the other three
// quarters.
TEST(calcFillet, RoundsARightCornerOnTheSideOfThePoint) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        // A quarter of the circle of radius 10 is 10 * pi / 2 = 5 pi. Legs of 20 reach the tangent
        // distance of 10; legs of 5 do not, and get the remaining 15 pi.
        for (const Corner corner : {Corner{20.0, 5.0 * kPi}, Corner{5.0, 15.0 * kPi}}) {
            for (const C2DPoint& quarter :
                 {C2DPoint(1, 1), C2DPoint(-1, 1), C2DPoint(-1, -1), C2DPoint(1, -1)}) {
                const CGenericLineImpl north = line(placement.at<C2DPoint>(0.0, 0.0),
                                                    placement.at<C2DPoint>(corner.legLength, 0.0));
                const CGenericLineImpl east = line(placement.at<C2DPoint>(0.0, 0.0),
                                                   placement.at<C2DPoint>(0.0, corner.legLength));
                // The side point selects the quarter and need not be near the arc: (3, 3) leads to
                // the centre (10, 10).
                const C2DPoint side = placement.at<C2DPoint>(3.0 * quarter.x, 3.0 * quarter.y);
                CCurveArc fillet;
                ASSERT_TRUE(calcFillet(north, east, 10.0, side, fillet));
                const C2DPoint expectedCentre =
                    placement.at<C2DPoint>(10.0 * quarter.x, 10.0 * quarter.y);
                const C2DPoint start = fillet.getStartPoint();
                const C2DPoint end = fillet.getEndPoint();
                // The arc runs from its tangent point on the first line to that on the second. For
                // a negative quarter this point lies on the line extended backwards past the
                // corner.
                EXPECT_NEAR(
                    C2DPoint::getDistance(start, placement.at<C2DPoint>(10.0 * quarter.x, 0.0)),
                    0.0, 1e-8);
                EXPECT_NEAR(
                    C2DPoint::getDistance(end, placement.at<C2DPoint>(0.0, 10.0 * quarter.y)), 0.0,
                    1e-8);
                EXPECT_NEAR(fillet.getTotalLength(), corner.arcLength, 1e-6);
                C2DPoint middle;
                ASSERT_TRUE(fillet.getPointAt(fillet.getTotalLength() / 2.0, middle));
                // Both the short and the long arc have the same tangent points, so the middle is
                // tested against the centre as well.
                EXPECT_NEAR(C2DPoint::getDistance(middle, expectedCentre), 10.0, 1e-6);
            }
        }
    }
}

// 100 m lines at odd angles on the grid: the centre is R from both lines.
TEST(calcFillet, CentreIsTheRadiusFromBothLinesAtGrid) {
    test::Random random(71131);
    for (int trial = 0; trial < 40; ++trial) {
        const C2DPoint corner =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 500, 500);
        const double a1 = random.uniform(0, 2 * kPi);
        const double sense = random.sign();
        // Keeps the angle between the legs at 0.3 to 2.8 radians, away from 0 and pi, where the
        // lines would become parallel.
        const double a2 = a1 + sense * random.uniform(0.3, 2.8);
        const CGenericLineImpl first =
            line(corner + C2DPoint(std::cos(a1), std::sin(a1)) * 100.0, corner);
        const CGenericLineImpl second =
            line(corner, corner + C2DPoint(std::cos(a2), std::sin(a2)) * 100.0);
        // The first line runs into the corner and the second out of it, so this point lies between
        // the first line's extension and the second line.
        const C2DPoint side =
            corner +
            (C2DPoint(std::cos(a2), std::sin(a2)) - C2DPoint(std::cos(a1), std::sin(a1))) * 5.0;
        const double radius = random.uniform(5, 50);
        CCurveArc fillet;
        ASSERT_TRUE(calcFillet(first, second, radius, side, fillet));
        C2DPoint middle;
        ASSERT_TRUE(fillet.getPointAt(fillet.getTotalLength() / 2.0, middle));
        // The centre from the tangent points and the middle of the arc.
        CCurveArc through;
        ASSERT_TRUE(through.setByThreePoints(fillet.getStartPoint(), fillet.getEndPoint(), middle));
        // Tangent points may lie past the 100 m ends: at an angle of 2.8 and a radius of 50 they
        // are 50 * tan(1.4), about 290 m, from the corner. Hence the distance to the infinite
        // line.
        EXPECT_NEAR(distanceToLine(first, fillet.getStartPoint()), 0.0, 1e-5);
        EXPECT_NEAR(distanceToLine(second, fillet.getEndPoint()), 0.0, 1e-5);
        // Compares the size of the radius, whichever way the arc through the three points turns.
        EXPECT_NEAR(std::abs(through.getRadius()), radius, 1e-5);
    }
}

// Parallel lines, also parallel only within rounding at grid, and a line of no length have no
// corner to round.
TEST(calcFillet, RefusesParallelAndZeroLengthLines) {
    // A ready arc, whose length must be the same after all the refusals below.
    CCurveArc fillet(C2DPoint(0, 0), C2DPoint(0, 10), C2DPoint(10, 10), true);
    const double length = fillet.getTotalLength();
    EXPECT_FALSE(
        calcFillet(line({0, 0}, {100, 0}), line({0, 10}, {100, 10}), 5.0, {50, 5}, fillet));
    test::Random random(71132);
    for (int trial = 0; trial < 40; ++trial) {
        const C2DPoint start =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 500, 500);
        const C2DPoint step = test::uniformPoint(random, 0.0, 0.0, 100, 100);
        // Perpendicular to step and a tenth of its length, so the second line runs beside the
        // first and the side point lies halfway between them.
        const C2DPoint across = C2DPoint(-step.y, step.x) * 0.1;
        // Turned by a few nanoradians: a corner some ten million kilometres away.
        const double turn = random.uniform(-5e-9, 5e-9);
        // Turns step by the small angle; over 100 m, 5e-9 radians shifts the end by 0.5
        // micrometres.
        const C2DPoint turned(step.x * std::cos(turn) - step.y * std::sin(turn),
                              step.x * std::sin(turn) + step.y * std::cos(turn));
        for (const C2DPoint& second : {step, turned}) {
            EXPECT_FALSE(calcFillet(line(start, start + step),
                                    line(start + across, start + across + second), 5.0,
                                    start + across * 0.5, fillet))
                << trial;
        }
    }
    EXPECT_FALSE(calcFillet(line({0, 0}, {0, 0}), line({0, 0}, {0, 10}), 5.0, {1, 1}, fillet));
    EXPECT_FALSE(calcFillet(line({0, 0}, {10, 0}), line({3, 3}, {3, 3}), 5.0, {1, 1}, fillet));
    EXPECT_EQ(fillet.getTotalLength(), length);
}

TEST(footOfPerpendicular, FootAndDistanceOnTheInfiniteLine) {
    C2DPoint foot(7, 7);
    // The point projects to 5 before the line's start, so the foot must not be clamped to the
    // segment.
    ASSERT_TRUE(footOfPerpendicular({0, 0}, {10, 0}, {-5, 3}, foot));
    EXPECT_NEAR(foot.x, -5.0, 1e-12);
    EXPECT_NEAR(foot.y, 0.0, 1e-12);
    double distance = 9.0;
    // The unit direction is (0.6, 0.8), so the distance is 6 * 0.6 + 8 * 0.8 = 10, twice the
    // length between the two given points.
    ASSERT_TRUE(distanceAlongLine({0, 0}, {3, 4}, {6, 8}, distance));
    EXPECT_NEAR(distance, 10.0, 1e-12);
    // Two equal points give no direction; both functions refuse and keep the earlier distance and
    // foot.
    EXPECT_FALSE(distanceAlongLine({1, 1}, {1, 1}, {6, 8}, distance));
    EXPECT_FALSE(footOfPerpendicular({1, 1}, {1, 1}, {6, 8}, foot));
    EXPECT_EQ(distance, 10.0);
    EXPECT_NEAR(foot.x, -5.0, 1e-12);
}

} // namespace
} // namespace zem_math
