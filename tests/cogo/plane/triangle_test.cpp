/*
 * Covers areas, angles and constructed corners of plane triangles. With north in x and east in y,
 * a positive area means counter-clockwise as seen on the map, and the intersection test relies on
 * that sign to tell left from right. Impossible or degenerate triangles must return false and
 * leave the outputs as they were. The constructions are checked by measuring the result again
 * rather than by comparing stored coordinates.
 */
#include <zemmath/cogo/plane/triangle.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

TEST(Triangle, AreaIsPositiveCounterClockwiseAndExactAtGrid) {
    EXPECT_DOUBLE_EQ(triangleArea(0.0, 0.0, 0.0, 1.0, 1.0, 0.0), 0.5);
    EXPECT_TRUE(checkCounterClockwise(0.0, 0.0, 0.0, 1.0, 1.0, 0.0));
    EXPECT_DOUBLE_EQ(triangleAreaSigned(0.0, 0.0, 1.0, 0.0, 0.0, 1.0), -0.5);
    // Three points on one line enclose no area and do not count as counter-clockwise.
    EXPECT_FALSE(checkCounterClockwise(0.0, 0.0, 1.0, 1.0, 2.0, 2.0));

    const double north = test::kGridNorth;
    const double east = test::kGridEast;
    const double area = triangleArea(north, east, north, east + 0.01, north + 0.01, east);
    // The differences of the stored coordinates are exact.
    EXPECT_NEAR(area, 0.5 * ((east + 0.01) - east) * ((north + 0.01) - north), 1e-15);
    EXPECT_TRUE(checkCounterClockwise(north, east, north, east + 0.01, north + 0.01, east));
}

TEST(Triangle, CosineAtAPoint) {
    // The angle is taken at the first point. Here the second coincides with it, so one side has no
    // direction, and the cosine is defined as 1.
    EXPECT_EQ(cosineOfAngleAtPoint(C2DPoint(1.0, 1.0), C2DPoint(1.0, 1.0), C2DPoint(3.0, 4.0)),
              1.0);
    EXPECT_NEAR(cosineOfAngleAtPoint(C2DPoint(0.0, 0.0), C2DPoint(2.0, 0.0), C2DPoint(3.0, 3.0)),
                std::sqrt(0.5), 1e-15);
}

TEST(Triangle, DeflectionByTheLawOfCosines) {
    double angle = -1.0;
    // The angle lies opposite the third side. Here its cosine would be (1 + 1 - 9) / 2 = -3.5, so
    // the sides cannot meet.
    EXPECT_FALSE(DeflectionFromChordRadius(1.0, 1.0, 3.0, angle));
    // A side without length makes 0 / 0, which is no triangle.
    EXPECT_FALSE(DeflectionFromChordRadius(0.0, 5.0, 5.0, angle));
    EXPECT_FALSE(DeflectionFromChordRadius(5.0, 0.0, 5.0, angle));
    EXPECT_EQ(angle, -1.0);
    // The flat triangle is still accepted: (1 + 1 - 4) / 2 = -1 gives pi.
    ASSERT_TRUE(DeflectionFromChordRadius(1.0, 1.0, 2.0, angle));
    EXPECT_DOUBLE_EQ(angle, kPi);
    ASSERT_TRUE(DeflectionFromChordRadius(3.0, 4.0, 5.0, angle));
    EXPECT_DOUBLE_EQ(angle, kHalfPi);
}

TEST(Triangle, AreaFromTwoSidesAndTheirAngle) {
    double area = 0.0;
    ASSERT_TRUE(AreaOfTriangleSidesAngle(3.0, 4.0, kHalfPi, area));
    EXPECT_DOUBLE_EQ(area, 6.0);
}

TEST(Triangle, ThirdCornerEnclosesTheGivenArea) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto p1 = placement.at<TCoord3>(0.0, 0.0);
        const auto p2 = placement.at<TCoord3>(40.0, 10.0);
        const double direction = 1.1 + placement.turnRadians();
        TCoord3 out(-1.0, -1.0, 77.0);
        // The corner is sought on the ray from p1 along `direction`. Local doubled area per metre
        // is 40 sin 1.1 - 10 cos 1.1 = 31.11, so 600 / 31.11 puts it about 19.29 m from p1.
        ASSERT_TRUE(calcArcSegmentHeight(out, p1, p2, direction, 300.0));
        // Only the plan position is written; the height already in `out` survives.
        EXPECT_EQ(out.z, 77.0);
        // The sign of the area depends on which side of p1 to p2 the ray runs, so the size alone
        // is compared.
        EXPECT_NEAR(std::abs(triangleArea(p1.x, p1.y, p2.x, p2.y, out.x, out.y)), 300.0, 1e-6);
        const double dx = out.x - p1.x;
        const double dy = out.y - p1.y;
        // Comparing the full direction also shows that the corner lies ahead of p1 and not behind
        // it.
        EXPECT_NEAR(std::remainder(std::atan2(dy, dx) - direction, kTwoPi), 0.0, 1e-9);
    }
    TCoord3 out;
    EXPECT_FALSE(calcArcSegmentHeight(out, TCoord3(1.0, 1.0), TCoord3(1.0, 1.0), 0.5, 3.0));
}

TEST(Triangle, DistanceDistanceIntersectionTakesTheAskedSide) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto p1 = placement.at<C2DPoint>(0.0, 0.0);
        const auto p2 = placement.at<C2DPoint>(0.0, 5.0);
        // Radii 3 and 4 around centres 5 apart meet in two mirrored points, and the flag chooses
        // between them.
        for (const bool left : {false, true}) {
            double east = 0.0;
            double north = 0.0;
            ASSERT_TRUE(
                DistanceDistanceIntersection(p1.y, p1.x, p2.y, p2.x, 3.0, 4.0, left, east, north));
            const C2DPoint point(north, east);
            EXPECT_NEAR(C2DPoint::getDistance(point, p1), 3.0, 1e-9);
            EXPECT_NEAR(C2DPoint::getDistance(point, p2), 4.0, 1e-9);
            // Looking from p1 to p2, left is the counter-clockwise side.
            const double area = triangleArea(p1.x, p1.y, p2.x, p2.y, north, east);
            EXPECT_EQ(area > 0.0, left);
        }
    }
}

TEST(Triangle, DistanceDistanceIntersectionLimits) {
    double east = -1.0;
    double north = -1.0;
    // The radii add up to the distance 10, so the circles touch in a single point 3 North of the
    // first centre. One millimetre less leaves a gap and must fail.
    ASSERT_TRUE(DistanceDistanceIntersection(0.0, 0.0, 0.0, 10.0, 3.0, 7.0, false, east, north));
    EXPECT_NEAR(east, 0.0, 1e-12);
    EXPECT_NEAR(north, 3.0, 1e-12);

    east = -1.0;
    EXPECT_FALSE(DistanceDistanceIntersection(0.0, 0.0, 0.0, 10.0, 3.0, 6.999, false, east, north));
    // Coincident points with equal radii make 0 / 0.
    EXPECT_FALSE(DistanceDistanceIntersection(2.0, 3.0, 2.0, 3.0, 5.0, 5.0, true, east, north));
    EXPECT_EQ(east, -1.0);
}

} // namespace
} // namespace zem_math
