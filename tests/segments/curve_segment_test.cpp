/*
 * Exercises a straight segment, which joins a placement (start north, start east and azimuth) to a
 * primitive that holds the length and a direction of its own. Points are computed from a distance
 * along and an offset to the side, and point and projection queries must report failure once the
 * placement is reset. The last test covers run-time type names, checked casts and cloning.
 */
#include <zemmath/segments/curves/curve_segment.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zem_math {
namespace {

CCurveSegment makeLine(double north, double east, double degrees, double length) {
    CCurveSegment line;
    line.setPlacementDeg(north, east, degrees);
    line.getCurveGeom().setLength(length);
    return line;
}

TEST(CurveSegment, PointsAndOffsetsInThePlane) {
    const CCurveSegment line = makeLine(100.0, 200.0, 90.0, 10.0);
    ASSERT_TRUE(line.isValid());
    EXPECT_NEAR(line.getEndNorth(), 100.0, 1e-12);
    EXPECT_NEAR(line.getEndEast(), 210.0, 1e-12);
    C2DPoint point;
    ASSERT_TRUE(line.getPointAtOffset(5.0, 2.0, point));
    // Heading east, a positive offset goes to the right, which is south: north 100 - 2 = 98 at
    // east 200 + 5 = 205.
    EXPECT_NEAR(point.x, 98.0, 1e-12);
    EXPECT_NEAR(point.y, 205.0, 1e-12);
    ASSERT_TRUE(line.getPointAtOffset(5.0, -2.0, point));
    EXPECT_NEAR(point.x, 102.0, 1e-12);
    EXPECT_NEAR(point.y, 205.0, 1e-12);
    // The 0.5 does not act as a step along the line: from distance 0 the next point is already the
    // end, at 10.
    EXPECT_EQ(line.getNextPoint(0.0, 0.5, point), 10.0);
    EXPECT_NEAR(point.y, 210.0, 1e-12);
    EXPECT_EQ(line.getRangeMode(), ESegmentBounds::kTolerant);
    C2DPoint crossing;
    // The tangents at both ends lie on one line, so they have no single crossing.
    EXPECT_FALSE(line.getTangentIntersection(crossing));
}

TEST(CurveSegment, UnplacedAfterReset) {
    CCurveSegment line = makeLine(100.0, 200.0, 90.0, 10.0);
    line.resetPlacement();
    EXPECT_FALSE(line.isValid());
    C2DPoint point;
    EXPECT_FALSE(line.getPointAt(5.0, point));
    EXPECT_TRUE(std::isnan(line.getEndNorth()));
    double offset = 0.0;
    double distance = 0.0;
    EXPECT_FALSE(line.getProjection(100.0, 205.0, offset, distance));
}

// The primitive's own direction belongs to the start direction as it does to the points.
TEST(CurveSegment, StartDirectionIncludesThePrimitiveDirection) {
    CCurveSegment line;
    // No placement is set, so the 90 degrees expected below can only come from this vector, 0
    // north and 10 east.
    line.getCurveGeom().setNorthEast(0.0, 10.0);
    double distance = 0.0;
    double offset = 0.0;
    ASSERT_TRUE(line.getStationOffset(C2DPoint(0.0, 5.0), distance, offset));
    EXPECT_NEAR(distance, 5.0, 1e-12);
    EXPECT_NEAR(offset, 0.0, 1e-12);
    CPlaneAngle start;
    line.getStartAzimuth(start);
    EXPECT_NEAR(start.getDegrees(), 90.0, 1e-12);
}

TEST(CurveSegment, IdentityAndClone) {
    const CCurveSegment line = makeLine(5.0, 6.0, 30.0, 7.0);
    const CGenericSegment& segment = line;
    EXPECT_EQ(CCurveSegment::castFrom(&segment), &line);
    EXPECT_EQ(CGenericLine::castFrom(&segment), &line);
    EXPECT_EQ(CCurveHiddenSegment::castFrom(&segment), nullptr);
    EXPECT_STREQ(segment.getTypeName(), "CCurveSegment");
    // The caller owns the clone; the zero tolerance below demands an identical end coordinate.
    const std::unique_ptr<CCurveSegment> copy(line.clone());
    EXPECT_NEAR(copy->getEndEast(), line.getEndEast(), 0.0);

    CCurveHiddenSegment hidden;
    EXPECT_STREQ(hidden.getTypeName(), "CCurveHiddenSegment");
    EXPECT_EQ(CGenericSegment::castFrom(static_cast<CTypedObject*>(&hidden)), &hidden);
}

} // namespace
} // namespace zem_math
