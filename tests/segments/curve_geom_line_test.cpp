/*
 * Checks the straight line primitive from set-up to projection. Each test builds its own line from
 * an end point or from polar values, then compares the queries with results worked out by hand
 * from right triangles.
 */
#include <zemmath/segments/primitives/curve_geom_line.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

// Setting one polar value after an end point keeps the other one, derived from that point.
TEST(CurveGeomLine, PolarSettersAfterAnEndPointKeepTheOtherValue) {
    CCurveGeomLine line;
    // The end point gives length 5 and direction (0.6, 0.8); length 10 then stretches that to (6,
    // 8).
    line.setNorthEast(3.0, 4.0);
    line.setLength(10.0);
    ASSERT_TRUE(line.isValid());
    EXPECT_NEAR(line.getEndNorth(), 6.0, 1e-12);
    EXPECT_NEAR(line.getEndEast(), 8.0, 1e-12);

    CCurveGeomLine turned;
    turned.setNorthEast(3.0, 4.0);
    turned.setAzimuthDeg(90.0);
    ASSERT_TRUE(turned.isValid());
    EXPECT_NEAR(turned.getEndNorth(), 0.0, 1e-12);
    EXPECT_NEAR(turned.getEndEast(), 5.0, 1e-12);
}

TEST(CurveGeomLine, DerivesTheDirectionFromTheEndPoint) {
    CCurveGeomLine line;
    EXPECT_FALSE(line.isValid());
    EXPECT_EQ(line.getTotalLength(), 0.0);
    line.setNorthEast(0.0, 10.0);
    EXPECT_EQ(line.getTotalLength(), 10.0);
    EXPECT_DOUBLE_EQ(line.GetDirectionDegAt(3.0), 90.0);
    double north = 0.0;
    double east = 0.0;
    // An overshoot of 0.9 mm still answers with the end point, while 2 mm fails.
    EXPECT_TRUE(line.getPointAt(10.0009, north, east));
    EXPECT_NEAR(east, 10.0, 1e-12);
    EXPECT_FALSE(line.getPointAt(10.002, north, east));
    // With tolerance 0 the step is the whole rest of the line, 10 - 4 = 6.
    EXPECT_EQ(line.getStepLength(4.0, 0.0), 6.0);
}

TEST(CurveGeomLine, ProjectionTakesTheNearerEndBeyondTheLine) {
    CCurveGeomLine line;
    line.setLength(10.0);
    double offset = 0.0;
    double distance = 0.0;
    ASSERT_TRUE(line.getProjection(4.0, -3.0, offset, distance));
    EXPECT_DOUBLE_EQ(offset, 3.0);
    EXPECT_DOUBLE_EQ(distance, 4.0);
    // The point lies 3 past the end and 4 beside it, so the offset is hypot(3, 4) = 5, not 4.
    ASSERT_TRUE(line.getProjection(13.0, 4.0, offset, distance));
    EXPECT_DOUBLE_EQ(offset, 5.0);
    EXPECT_EQ(distance, 10.0);
    // Equally far from both ends within a millimetre: the end wins.
    CCurveGeomLine shortLine;
    shortLine.setLength(1e-4);
    ASSERT_TRUE(shortLine.getProjection(0.0, 7.0, offset, distance));
    EXPECT_EQ(distance, 1e-4);

    CCurveGeomLine point;
    point.setLength(0.0);
    ASSERT_TRUE(point.getProjection(3.0, 4.0, offset, distance));
    EXPECT_EQ(offset, 5.0);
    EXPECT_EQ(distance, 0.0);
}

} // namespace
} // namespace zem_math
