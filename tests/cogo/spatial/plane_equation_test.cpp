/*
 * Checks planes held as a normal and an offset by reading heights off them at chosen plan
 * positions, then the side test and the meeting of a line with a vertical plane.
 */
#include <zemmath/cogo/spatial/plane_equation.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using V = TCartesianVector3;

// Solves normal . p = offset for z, so the plane must not be vertical: normal.z is the divisor.
double heightOn(const TPlaneEquation& plane, double x, double y) {
    return (plane.offset - plane.normal.x * x - plane.normal.y * y) / plane.normal.z;
}

TEST(PlaneEquation, PlaneFromAPointAndTwoSlopeAngles) {
    TPlaneEquation plane;
    const V point(100.0, 200.0, 50.0);
    // Along the azimuth 90 (the y axis) the plane rises 45 degrees; across it, towards -x, 0.
    getPlaneFromAngles(plane, point, 90.0, 45.0, 0.0);
    EXPECT_GT(plane.normal.z, 0.0);
    EXPECT_NEAR(heightOn(plane, 100.0, 200.0), 50.0, 1e-9);
    EXPECT_NEAR(heightOn(plane, 100.0, 210.0), 60.0, 1e-9);
    EXPECT_NEAR(heightOn(plane, 90.0, 200.0), 50.0, 1e-9);

    // With azimuth 0 the cross slope acts towards +y: 5 m at a gradient of 0.2 lifts 50 to 51,
    // while moving along x changes nothing.
    getPlaneFromAngles(plane, point, 0.0, 0.0, std::atan(0.2) * 57.29577951308232);
    EXPECT_NEAR(heightOn(plane, 100.0, 205.0), 51.0, 1e-9);
    EXPECT_NEAR(heightOn(plane, 130.0, 200.0), 50.0, 1e-9);
}

TEST(PlaneEquation, SideOfAPlane) {
    const V origin(0.0, 0.0, 0.0);
    const V up(0.0, 0.0, 1.0);
    EXPECT_TRUE(isOnPositiveSide(origin, V(5.0, 5.0, 0.1), up));
    // A point in the plane itself counts as positive.
    EXPECT_TRUE(isOnPositiveSide(origin, V(5.0, 5.0, 0.0), up));
    EXPECT_FALSE(isOnPositiveSide(origin, V(5.0, 5.0, -0.1), up));
}

TEST(PlaneEquation, LineMeetsAVerticalPlaneThroughTheOrigin) {
    V out;
    // The plane x = y; the line from (10, 0, 0) to (10, 10, 10).
    intersectLineVerticalPlane(out, V(1.0, 1.0, 7.0), V(10.0, 0.0, 0.0), V(10.0, 10.0, 10.0));
    EXPECT_DOUBLE_EQ(out.x, 10.0);
    EXPECT_DOUBLE_EQ(out.y, 10.0);
    EXPECT_DOUBLE_EQ(out.z, 10.0);
    // Parallel in plan: the point at x = 0.
    intersectLineVerticalPlane(out, V(1.0, 0.0, 0.0), V(4.0, 3.0, 0.0), V(6.0, 3.0, 2.0));
    // The line runs from x = 4 in steps of (2, 0, 2), so x = 0 lies at parameter -2, before its
    // first point, where z = -4.
    EXPECT_DOUBLE_EQ(out.x, 0.0);
    EXPECT_DOUBLE_EQ(out.z, -4.0);
}

} // namespace
} // namespace zem_math
