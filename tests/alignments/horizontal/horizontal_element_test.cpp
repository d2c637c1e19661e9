/*
 * Exercises the concrete horizontal elements, both alone and appended to a CAlntH. An element
 * carries its shape, and a first flag decides whether it keeps its own direction or takes one when
 * placed. The tests follow that flag through setFromTwoPoints, setStartAzimuth and clearFirst,
 * then read the placed elements back from the alignment. The remaining ones cover equality, points
 * beside a straight, conversion of full circles to a centre record and back, and cloning with
 * visitor dispatch.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/element_visitor.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zem_math {
namespace {

using test::arc;
using test::spiral;
using test::straight;

TEST(HorizontalElement, StraightFromTwoPointsFixesDirectionAndLengthButNotPosition) {
    CAlntHeSegment line;
    // Set before the two points so that the later check can show the origin survives: the start
    // stays at (7, 8), although the first point is (0, 0).
    line.getCurve().setOrigin(7.0, 8.0);
    EXPECT_TRUE(line.setFromTwoPoints({0.0, 0.0}, {3.0, 4.0}));
    double length = 0.0;
    ASSERT_TRUE(line.getHLengthInM(length));
    EXPECT_DOUBLE_EQ(length, 5.0);
    double degrees = 0.0;
    ASSERT_TRUE(line.getAzimuthAt(0.0, degrees));
    // Azimuths are measured from north towards east, hence atan2 of the east difference 4 over the
    // north difference 3, about 53.13 degrees.
    EXPECT_NEAR(degrees, std::atan2(4.0, 3.0) * 180.0 / std::acos(-1.0), 1e-12);
    EXPECT_TRUE(line.isFirst());
    double north = 0.0;
    double east = 0.0;
    ASSERT_TRUE(line.getStartPoint(north, east));
    EXPECT_EQ(north, 7.0);
    EXPECT_EQ(east, 8.0);

    // Invalid coordinates still give a usable element: a straight of length 0 with the first flag
    // set.
    CAlntHeSegment empty(TCoord3::makeInvalid(), TCoord3::makeInvalid());
    ASSERT_TRUE(empty.getHLengthInM(length));
    EXPECT_EQ(length, 0.0);
    EXPECT_TRUE(empty.isFirst());
    // Coinciding points define no direction, so the call reports failure.
    EXPECT_FALSE(empty.setFromTwoPoints({1.0, 1.0}, {1.0, 1.0}));
}

TEST(HorizontalElement, PlacementFollowsThePredecessorUnlessTheDirectionIsFixed) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const bool fixed : {false, true}) {
            CAlntH alignment;
            const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
            alignment.setStartPoint(start.x, start.y);
            alignment.setStartChainage(100.0);
            // The arc's own start azimuth turns the whole figure, because it is the first element.
            CAlntHeArc curve = arc(20.0, 50.0);
            curve.setStartAzimuth(placement.turnDegrees);
            ASSERT_TRUE(alignment.appendElement(curve));
            CAlntHeSegment line = straight(10.0);
            // Setting an azimuth fixes the line's direction, which then leaves a kink at the joint
            // instead of continuing the arc's tangent.
            if (fixed) {
                line.setStartAzimuth(placement.turnDegrees);
            }
            ASSERT_TRUE(alignment.appendElement(line));

            // Chainage and position are read from the alignment's element, where placement takes
            // effect, and not from the local line.
            const CHorzAlntElemBase* placed = alignment.getElement(1);
            double chainage = 0.0;
            ASSERT_TRUE(placed->getStartChainage(chainage));
            EXPECT_NEAR(chainage, 120.0, 1e-12);
            C2DPoint arcEnd;
            C2DPoint lineStart;
            ASSERT_TRUE(alignment.getElement(0)->getEndPoint(arcEnd.x, arcEnd.y));
            ASSERT_TRUE(placed->getStartPoint(lineStart.x, lineStart.y));
            // Compared exactly, and in both modes: a fixed direction does not detach the line from
            // the arc's end point.
            EXPECT_EQ(arcEnd.x, lineStart.x);
            EXPECT_EQ(arcEnd.y, lineStart.y);
            double degrees = 0.0;
            ASSERT_TRUE(placed->getAzimuthAt(0.0, degrees));
            // The arc turns by 20/50 rad to the right.
            const double expected =
                placement.turnDegrees + (fixed ? 0.0 : 0.4 * 180.0 / std::acos(-1.0));
            // The remainder folds the difference into -180 to 180 degrees, so readings a full turn
            // apart, such as 200 and -160, count as equal.
            EXPECT_NEAR(std::remainder(degrees - expected, 360.0), 0.0, 1e-9);
        }
    }
}

TEST(HorizontalElement, AFirstElementWithoutTheFlagPointsNorth) {
    CAlntH alignment;
    alignment.setStartDirection(90.0);
    CAlntHeSegment line;
    ASSERT_TRUE(line.setFromTwoPoints({0.0, 0.0}, {0.0, 10.0}));
    // Without the flag the line loses its eastward direction, and the alignment's start direction
    // of 90 does not replace it. The 10 m therefore run north and end at (10, 0).
    line.clearFirst();
    ASSERT_TRUE(alignment.appendElement(line));
    double north = 0.0;
    double east = 0.0;
    ASSERT_TRUE(alignment.getEndPoint(north, east));
    EXPECT_NEAR(north, 10.0, 1e-12);
    EXPECT_NEAR(east, 0.0, 1e-12);
}

TEST(HorizontalElement, EqualityComparesClassAndShapeOnly) {
    CAlntHeSegment line = straight(10.0);
    CAlntHiddenHeSegment hidden;
    // Given the same length as the line, the hidden segment differs from it in class alone. Both
    // call directions are checked to show that the comparison is symmetric.
    hidden.getCurve().getCurveGeom().setLength(10.0);
    EXPECT_FALSE(line.isEqual(&hidden));
    EXPECT_FALSE(hidden.isEqual(&line));
    CAlntHeSegment moved = straight(10.0);
    moved.getCurve().setOrigin(100.0, 100.0);
    EXPECT_TRUE(line.isEqual(&moved));
    EXPECT_FALSE(line.isEqual(nullptr));

    // The cast binds the temporary arc to a reference so that its address can be taken. The
    // pointer is valid until the end of this statement, which covers the call. The arcs differ
    // just in the sign of the radius, that is, in the side they turn to.
    EXPECT_FALSE(arc(20.0, 50.0).isEqual(&static_cast<const CAlntHeArc&>(arc(20.0, -50.0))));
    const CAlntHeArc same = arc(20.0, 50.0);
    EXPECT_TRUE(arc(20.0, 50.0).isEqual(&same));

    const CAlntHeSpiral entering = spiral(80.0, 300.0, true);
    EXPECT_TRUE(spiral(80.0, 300.0, true).isEqual(&entering)); // both start radii are NaN
    // Length and radius match those of the entering spiral; what differs is the end at which the
    // curvature lies.
    const CAlntHeSpiral leaving = spiral(80.0, 300.0, false);
    EXPECT_FALSE(entering.isEqual(&leaving));
}

TEST(HorizontalElement, PointsBesideAStraightContinueAlongItsTangents) {
    CAlntHeSegment line;
    ASSERT_TRUE(line.setFromTwoPoints({0.0, 0.0}, {10.0, 0.0}));
    struct Case {
        double chainage;
        double offset;
        double north;
        double east;
    };
    // The straight is 10 m long and starts at chainage 0, so 13 and -1 lie on its extensions. The
    // offset of 0.000009 is expected to vanish, which the 1e-12 tolerance can detect.
    const Case cases[] = {{13.0, 2.0, 13.0, 2.0},
                          {13.0, -2.0, 13.0, -2.0},
                          {13.0, 0.000009, 13.0, 0.0},
                          {-1.0, 1.0, -1.0, 1.0},
                          {5.0, -3.0, 5.0, -3.0}};
    for (const Case& c : cases) {
        double north = 0.0;
        double east = 0.0;
        ASSERT_TRUE(line.getPointAtChainageOffset(c.chainage, c.offset, north, east));
        EXPECT_NEAR(north, c.north, 1e-12);
        EXPECT_NEAR(east, c.east, 1e-12);
    }
    double north = 0.0;
    double east = 0.0;
    // Asking by distance does not extend the straight, unlike the chainage calls above.
    EXPECT_FALSE(line.getPointAtOffset(-1.0, 1.0, north, east));
}

TEST(HorizontalElement, ArcRecordRoundTripsIncludingLeftHandFullCircles) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const double radius : {40.0, -40.0}) {
            SCOPED_TRACE(radius);
            const C2DPoint start = placement.at<C2DPoint>(10.0, 20.0);
            CAlntHeArc circle;
            // The size and the side of the radius are passed separately here, while getRadius
            // later returns them as one signed value.
            circle.getCurve().getCurveGeom().setFullCircle(std::abs(radius), radius > 0.0);
            circle.setStartAzimuth(placement.turnDegrees);
            circle.getCurve().setOrigin(start.x, start.y);
            CArcByCentre record;
            ASSERT_TRUE(circle.getArcByCentre(record));
            EXPECT_TRUE(record.isFullCircle());
            // The record keeps the radius positive for both circles and leaves the side to
            // isPositive.
            EXPECT_NEAR(record.getRadius(), 40.0, 1e-9);
            EXPECT_EQ(record.isPositive(), radius > 0.0);
            // The centre lies 40 m to the right of the start direction for a right-hand circle.
            const double side = radius > 0.0 ? 1.0 : -1.0;
            // The unit vector to the right of the start direction is (-sin, cos) in north and
            // east. With no turn, a right-hand circle from (10, 20) has its centre at (10, 60) and
            // a left-hand one at (10, -20).
            const double turn = placement.turnRadians();
            EXPECT_NEAR(record.getCentre().x, start.x - side * 40.0 * std::sin(turn), 1e-8);
            EXPECT_NEAR(record.getCentre().y, start.y + side * 40.0 * std::cos(turn), 1e-8);

            CAlntHeArc rebuilt(record);
            double length = 0.0;
            ASSERT_TRUE(rebuilt.getHLengthInM(length));
            // Start and end of a full circle coincide, so the length is what tells a whole turn
            // from none: 2 * 40 * pi, about 251.33.
            EXPECT_NEAR(length, 80.0 * std::acos(-1.0), 1e-9);
            EXPECT_NEAR(rebuilt.getCurve().getRadius(), radius, 1e-9);
        }
    }
}

// Counts the calls by element class. The incremented count is above 0, so each operation returns
// true, and Accept is expected to pass that on.
class CountingVisitor : public CAlntElemVisitor {
public:
    bool visitIp(const CAlntHeIp&) override { return ++ips > 0; }
    bool visitSpiral(const CAlntHeSpiral&) override { return ++spirals > 0; }
    bool visitArc(const CAlntHeArc&) override { return ++arcs > 0; }
    bool visitHiddenSegment(const CAlntHiddenHeSegment&) override { return ++hidden > 0; }
    bool visitSegment(const CAlntHeSegment&) override { return ++segments > 0; }
    int ips = 0;
    int spirals = 0;
    int arcs = 0;
    int hidden = 0;
    int segments = 0;
};

TEST(HorizontalElement, ClonesKeepTheirClassAndVisitItsOperation) {
    // The clones outlive the temporaries they are made from, and the unique_ptrs take over their
    // ownership. The checks by index below rely on the order straight, arc, spiral, hidden
    // segment.
    const std::unique_ptr<CAlntHe> elements[] = {
        std::unique_ptr<CAlntHe>(straight(5.0).clone()),
        std::unique_ptr<CAlntHe>(arc(5.0, 10.0).clone()),
        std::unique_ptr<CAlntHe>(spiral(5.0, 10.0, true).clone()),
        std::unique_ptr<CAlntHe>(
            CAlntHiddenHeSegment(TCoord3(0.0, 0.0), TCoord3(1.0, 0.0)).clone())};
    CountingVisitor visitor;
    for (const auto& element : elements) {
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->Accept(visitor));
        EXPECT_NE(CAlntHe::castFrom(element.get()), nullptr);
    }
    // One visit per class also shows that the hidden segment reaches its own operation and is not
    // counted as an ordinary segment.
    EXPECT_EQ(visitor.segments, 1);
    EXPECT_EQ(visitor.arcs, 1);
    EXPECT_EQ(visitor.spirals, 1);
    EXPECT_EQ(visitor.hidden, 1);
    // A cast to another element class gives null, while the cast to CAlntHe in the loop succeeds
    // for all four.
    EXPECT_EQ(CAlntHeArc::castFrom(elements[0].get()), nullptr);
    EXPECT_EQ(elements[1]->getType(), EAlntHeArc);
    EXPECT_STREQ(elements[2]->getTypeName(), "CAlntHeSpiral");
}

} // namespace
} // namespace zem_math
