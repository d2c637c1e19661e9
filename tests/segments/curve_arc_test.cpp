/*
 * Checks circular arcs against the plane geometry of their circles, with arcs built from a centre,
 * from three points, or from a placement plus a length and a radius. In the figures x runs north
 * and y east, azimuth 0 points along x, and a radius is positive for a turn to the right. An arc
 * that starts at the origin heading along x therefore passes through (R sin a, R (1 - cos a))
 * after a turn of a, and most expected points come from this. Several tests repeat their figure at
 * each placement in kPlacements, so that large coordinates and turned axes are covered too.
 */
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/placed/placed_arc.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include <cmath>
#include <memory>

namespace zem_math {
namespace {

constexpr double kPiValue = 3.141592653589793;

TEST(CurveArc, ByCentreOnBothSides) {
    // The points are start, centre and end. Heading north from (0, 0) with the centre 10 m to the
    // east, the right-hand turn reaches (10, 10) after a quarter circle, 5 pi.
    const CCurveArc right({0.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, true);
    ASSERT_TRUE(right.isValid());
    CPlaneAngle start;
    right.getStartAzimuth(start);
    EXPECT_NEAR(start.getRadians(), 0.0, 1e-15);
    EXPECT_EQ(right.getRadius(), 10.0);
    EXPECT_NEAR(right.getTotalLength(), 5.0 * kPiValue, 1e-12);
    EXPECT_NEAR(right.getEndNorth(), 10.0, 1e-12);
    EXPECT_NEAR(right.getEndEast(), 10.0, 1e-12);

    // The same three points on the other side go the long way round: three quarters of the circle,
    // 15 pi, with the side carried by the sign of the radius.
    const CCurveArc left({0.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, false);
    EXPECT_EQ(left.getRadius(), -10.0);
    EXPECT_NEAR(left.getTotalLength(), 15.0 * kPiValue, 1e-12);
    EXPECT_NEAR(left.getEndNorth(), 10.0, 1e-12);
    EXPECT_NEAR(left.getEndEast(), 10.0, 1e-12);
}

TEST(CurveArc, ByThreePoints) {
    // Here the end comes second and the point in between last. That point is (10 sin 45, 10 - 10
    // cos 45) in degrees, the middle of the quarter circle.
    const CCurveArc arc({0.0, 0.0}, {10.0, 10.0}, {7.0710678118655, 2.9289321881345});
    ASSERT_TRUE(arc.isValid());
    EXPECT_NEAR(arc.getRadius(), 10.0, 1e-11);
    EXPECT_NEAR(arc.getTotalLength(), 5.0 * kPiValue, 1e-11);

    // No circle passes through three points of one line, so the arc is invalid, yet it still
    // counts as placed.
    const CCurveArc collinear({0.0, 0.0}, {10.0, 10.0}, {5.0, 5.0});
    EXPECT_FALSE(collinear.isValid());
    EXPECT_TRUE(collinear.isPlaced());

    // Collinear up to rounding on the grid: no arc at all rather than a wrong one.
    CCurveArc nearly;
    // From the start the other two points lie at (12, 16) and (3.3, 4.4), both in the ratio 3 to
    // 4. The decimals are not exact in binary, so a test for a cross product of exactly zero could
    // miss this.
    EXPECT_FALSE(nearly.setByThreePoints({1000.1, 2000.1}, {1012.1, 2016.1}, {1003.4, 2004.5}));
    EXPECT_FALSE(nearly.isValid());

    // A true arc on the grid, through its own middle point.
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto start = placement.at<C2DPoint>(0.0, 0.0);
        const auto middle =
            placement.at<C2DPoint>(500.0 * std::sin(0.1), 500.0 * (1 - std::cos(0.1)));
        const auto end = placement.at<C2DPoint>(500.0 * std::sin(0.2), 500.0 * (1 - std::cos(0.2)));
        CCurveArc onGrid;
        ASSERT_TRUE(onGrid.setByThreePoints(start, end, middle));
        // The radius gets a wider tolerance than the points. The middle stands only about 2.5 m
        // off the 100 m chord, so an error there shows about 200 times larger in a radius of 500
        // m.
        EXPECT_NEAR(onGrid.getRadius(), 500.0, 1e-4);
        EXPECT_NEAR(onGrid.getTotalLength(), 100.0, 5e-6);
        EXPECT_NEAR(onGrid.getEndNorth(), end.x, 5e-6);
        EXPECT_NEAR(onGrid.getEndEast(), end.y, 5e-6);
    }
}

TEST(CurveArc, DirectionsAndTangentIntersection) {
    CCurveArc arc({0.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, true);
    C2DPoint crossing;
    ASSERT_TRUE(arc.getTangentIntersection(crossing));
    EXPECT_NEAR(crossing.x, 10.0, 1e-12);
    EXPECT_NEAR(crossing.y, 0.0, 1e-12);

    // Placing the arc again turns it without changing its shape. After 30 degrees of right-hand
    // turn the direction is 170 + 30 = 200, not wrapped to -160.
    arc.setPlacementDeg(0.0, 0.0, 170.0);
    const double distance = 30.0 * kPiValue / 180.0 * 10.0;
    EXPECT_NEAR(arc.getAzimuthDegAt(distance), 200.0, 1e-12);
    EXPECT_NEAR(arc.getCurvatureAt(3.0), 0.1, 1e-15);

    // On the grid the crossing keeps its millimetres.
    for (const test::Placement& placement : test::kPlacements) {
        const CCurveArc onGrid(
            placement.at<C2DPoint>(0.0, 0.0), placement.at<C2DPoint>(0.0, 300.0),
            placement.at<C2DPoint>(300.0 * std::sin(0.4), 300.0 * (1 - std::cos(0.4))), true);
        ASSERT_TRUE(onGrid.getTangentIntersection(crossing));
        // The crossing lies on the start tangent at R tan(delta / 2), here 300 tan 0.2, about
        // 60.81 m from the start.
        const auto expected = placement.at<C2DPoint>(300.0 * std::tan(0.2), 0.0);
        EXPECT_NEAR(crossing.x, expected.x, 2e-9) << placement.name;
        EXPECT_NEAR(crossing.y, expected.y, 2e-9) << placement.name;
    }
}

TEST(CurveArc, HeightsSurviveCopyAndClone) {
    const CCurveArcWithHeight arc(TCoord3(0.0, 0.0, 10.0), TCoord3(0.0, 10.0, 0.0),
                                  TCoord3(10.0, 10.0, 20.0), true);
    double height = 0.0;
    // The height runs evenly from 10 to 20 along the arc, so halfway it is 15; the centre's height
    // of 0 plays no part.
    ASSERT_TRUE(arc.getHeightAt(arc.getTotalLength() / 2.0, height));
    EXPECT_NEAR(height, 15.0, 1e-12);

    // The clone is held by a base pointer, so the type name and the end height must still come
    // from the derived object.
    const std::unique_ptr<CCurveArc> copy(arc.clone());
    EXPECT_STREQ(copy->getTypeName(), "CCurveArcWithHeight");
    EXPECT_NE(CCurveArc::castFrom(copy.get()), nullptr);
    ASSERT_TRUE(copy->getEndHeight(height));
    EXPECT_EQ(height, 20.0);

    const CCurveArcWithHeight flat(TCoord3(C2DPoint(0.0, 0.0)), TCoord3(C2DPoint(0.0, 10.0)),
                                   TCoord3(C2DPoint(10.0, 10.0)), true);
    // Points made from plane coordinates alone carry no height, which the query reports as false
    // instead of answering 0.
    EXPECT_FALSE(flat.getStartHeight(height));
}

// A right-hand quarter circle of radius 10 from the figure's origin heading along its first axis,
// centre (0, 10), against the plane geometry of that circle wherever it is placed.
TEST(PlacedArc, QuarterCircleAnswersAsItsCircle) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
        const C2DPoint centre = placement.at<C2DPoint>(0.0, 10.0);
        TPlacedArc arc;
        arc.setPlacementDeg(start.x, start.y, placement.turnDegrees);
        arc.getCurveGeom().SetDefinition(5.0 * kPiValue, 10.0, true);
        ASSERT_TRUE(arc.isValid());

        C2DPoint corner;
        ASSERT_TRUE(arc.getTangentIntersection(corner));
        EXPECT_NEAR(C2DPoint::getDistance(corner, placement.at<C2DPoint>(10.0, 0.0)), 0.0, 1e-9);

        // Two metres to the right of the middle lies on the radial, 8 m from the centre.
        C2DPoint middle;
        C2DPoint beside;
        ASSERT_TRUE(arc.getPointAt(2.5 * kPiValue, middle.x, middle.y));
        ASSERT_TRUE(arc.getPointAtOffset(2.5 * kPiValue, 2.0, beside.x, beside.y));
        EXPECT_NEAR(C2DPoint::getDistance(beside, centre), 8.0, 1e-9);
        EXPECT_NEAR(C2DPoint::getDistance(beside, middle), 2.0, 1e-9);
        EXPECT_NEAR(C2DPoint::getDistance(middle, centre), 10.0, 1e-9);

        // One step keeps the chord's middle ordinate at the tolerance, and its point on the circle.
        C2DPoint next;
        // The returned step s solves 10 (1 - cos(s / 20)) = 0.01, since half the turn over s is s
        // / (2 R). That gives about 0.894 m.
        const double step = arc.getNextPoint(0.0, 0.01, next.x, next.y);
        EXPECT_NEAR(10.0 * (1.0 - std::cos(step / 20.0)), 0.01, 1e-12);
        EXPECT_NEAR(C2DPoint::getDistance(next, centre), 10.0, 1e-9);

        EXPECT_NEAR(arc.getCurvature(), 0.1, 1e-15);
        // Losing the placement is enough to make the arc invalid, and the queries then return
        // false.
        arc.resetPlacement();
        EXPECT_FALSE(arc.isValid());
        EXPECT_FALSE(arc.getTangentIntersection(corner));
        EXPECT_FALSE(arc.getPointAtOffset(1.0, 2.0, beside.x, beside.y));
    }
}

TEST(PlacedArc, FullCircleKeepsItsCentre) {
    CArcPlaced placed;
    placed.setPlacementDeg(100.0, 200.0, 30.0);
    placed.getCurveGeom().setFullCircle(25.0, true);
    CArcByCentre arc;
    ASSERT_TRUE(placed.getArcByCentre(arc));
    EXPECT_TRUE(arc.isFullCircle());
    EXPECT_NEAR(arc.getRadius(), 25.0, 1e-12);
    // The centre is 25 m to the right of azimuth 30, that is at azimuth 120, which gives about
    // (87.5, 221.65).
    EXPECT_NEAR(arc.getCentre().x, 100.0 - 25.0 * std::sin(kPiValue / 6.0), 1e-12);
    EXPECT_NEAR(arc.getCentre().y, 200.0 + 25.0 * std::cos(kPiValue / 6.0), 1e-12);

    // Start and end of a full circle coincide, so the way back must not read the whole turn as a
    // length of zero.
    CArcPlaced circle(arc);
    EXPECT_TRUE(circle.getCurveGeom().isFullCircle());

    // A part of a circle goes there and back.
    placed.getCurveGeom().SetDefinition(40.0, 25.0, false);
    ASSERT_TRUE(placed.getArcByCentre(arc));
    CArcPlaced back(arc);
    CPlaneAngle tangent;
    arc.getStartTangent(tangent);
    // The direction comes from the centre form, so a tangent taken for the wrong side of this
    // left-hand arc would move the end point.
    back.setPlacement(100.0, 200.0, tangent);
    EXPECT_NEAR(back.getEndNorth(), placed.getEndNorth(), 1e-11);
    EXPECT_NEAR(back.getEndEast(), placed.getEndEast(), 1e-11);
    EXPECT_NEAR(back.getTotalLength(), 40.0, 1e-11);
}

} // namespace
} // namespace zem_math
