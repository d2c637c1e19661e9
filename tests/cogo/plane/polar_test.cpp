/*
 * Checks the polar computation and its inverse in the plane and in space, with distances, zenith
 * angles, points along a line and rotations. Azimuths are in radians, clockwise from North. The
 * functions on plain numbers take east before north, while the point types hold north in x and
 * east in y, so callers must swap the two. Functions that can fail return false, and several cases
 * preset outputs to -1 to show that a refused call leaves them alone.
 */
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

TEST(PolarPoint, TakesAndGivesEastFirst) {
    double east = 0.0;
    double north = 0.0;
    ASSERT_TRUE(PolarPointRadians(100.0, 200.0, kHalfPi, 10.0, east, north));
    EXPECT_DOUBLE_EQ(east, 110.0);
    // The cosine of kHalfPi is not exactly zero in floating point, hence a tolerance for the
    // coordinate that should not move.
    EXPECT_NEAR(north, 200.0, 1e-12);
    ASSERT_TRUE(PolarPointRadians(100.0, 200.0, 0.0, 10.0, east, north));
    EXPECT_DOUBLE_EQ(east, 100.0);
    EXPECT_DOUBLE_EQ(north, 210.0);
}

TEST(PolarPoint, InverseRecoversAzimuthAndDistanceEverywhere) {
    test::Random random(101);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 200; ++trial) {
            const double fromNorth = random.uniform(-500.0, 500.0);
            const double fromEast = random.uniform(-500.0, 500.0);
            const C2DPoint from = placement.at<C2DPoint>(fromNorth, fromEast);
            const double azimuth = random.uniform(0.0, kTwoPi);
            const double distance = random.uniform(0.1, 1000.0);
            double east = 0.0;
            double north = 0.0;
            // y is passed before x because the point stores north in x and this function wants
            // east first.
            PolarPointRadians(from.y, from.x, azimuth, distance, east, north);
            double direction = -1.0;
            double length = -1.0;
            ASSERT_TRUE(InverseDirectionDistance(from.y, from.x, east, north, direction, length));
            EXPECT_NEAR(length, distance, 2e-9);
            // The remainder brings the difference into -pi to pi, so a direction just above 0 and
            // one just below 2 pi compare as close.
            const double turn = std::remainder(direction - azimuth, kTwoPi);
            // The angle error is judged as a sideways shift at the far point. At a distance of 0.1
            // this allows 2e-8 radians, at 1000 it allows 2e-12.
            EXPECT_NEAR(turn * distance, 0.0, 2e-9);
            EXPECT_GE(direction, 0.0);
            // The upper bound includes 2 pi itself, which rounding can reach for a tiny negative
            // angle.
            EXPECT_LE(direction, kTwoPi);
        }
    }
}

TEST(PolarPoint, InverseDirectionsAtTheAxes) {
    double direction = -1.0;
    double distance = -1.0;
    // Coincident points are a success in the plane, with direction and distance 0; the version in
    // space refuses them.
    ASSERT_TRUE(InverseDirectionDistance(5.0, 7.0, 5.0, 7.0, direction, distance));
    EXPECT_EQ(direction, 0.0);
    EXPECT_EQ(distance, 0.0);
    ASSERT_TRUE(InverseDirectionDistance(5.0, 7.0, 5.0, 2.0, direction, distance));
    EXPECT_DOUBLE_EQ(direction, kPi);
    // A hair West of North must come out as about 2 pi - 1e-9 and not as a small negative angle.
    ASSERT_TRUE(InverseDirectionDistance(5.0, 7.0, 5.0 - 1e-9, 8.0, direction, distance));
    EXPECT_LT(direction, kTwoPi);
    EXPECT_GT(direction, kTwoPi - 1e-8);
    EXPECT_FALSE(InverseDirectionDistance(kNaN, 7.0, 5.0, 2.0, direction, distance));
}

TEST(PolarPoint, InverseInSpaceMeasuresTheZenithFromAbove) {
    double direction = -1.0;
    double slope = -1.0;
    double zenith = -1.0;
    EXPECT_FALSE(
        InverseDirectionDistance3D(1.0, 2.0, 3.0, 1.0, 2.0, 3.0, direction, slope, zenith));
    EXPECT_EQ(slope, -1.0);
    // 3 to the East and 4 up give a slope of 5, and the cosine of the zenith is 4 / 5.
    ASSERT_TRUE(InverseDirectionDistance3D(0.0, 0.0, 0.0, 3.0, 0.0, 4.0, direction, slope, zenith));
    EXPECT_DOUBLE_EQ(direction, kHalfPi);
    EXPECT_DOUBLE_EQ(slope, 5.0);
    EXPECT_DOUBLE_EQ(zenith, std::acos(0.8));
    // Straight down the zenith angle is pi; the plan direction is undefined there and is reported
    // as 0.
    ASSERT_TRUE(
        InverseDirectionDistance3D(0.0, 0.0, 0.0, 0.0, 0.0, -2.0, direction, slope, zenith));
    EXPECT_DOUBLE_EQ(zenith, kPi);
    EXPECT_EQ(direction, 0.0);

    ASSERT_TRUE(calcZenithAngle3D(TCoord3(0.0, 0.0, 0.0), TCoord3(0.0, 0.0, 10.0), zenith));
    EXPECT_EQ(zenith, 0.0);
    zenith = -1.0;
    // Points 0.00005 apart count as the same place, so no zenith angle is given.
    EXPECT_FALSE(calcZenithAngle3D(TCoord3(1.0, 1.0, 1.0), TCoord3(1.0, 1.0, 1.00005), zenith));
    EXPECT_FALSE(calcZenithAngle3D(TCoord3(1.0, 1.0, 1.0), TCoord3(kNaN, 1.0, 2.0), zenith));
    EXPECT_EQ(zenith, -1.0);
}

TEST(PolarPoint, DirectionNeedsTwoPlaces) {
    double direction = -1.0;
    // Doubles near 5.4 million are about 9.3e-10 apart, so adding 5e-11 yields the same number and
    // the two points coincide.
    EXPECT_FALSE(calcDirection2D(TCoord3(5400000.0, 500000.0), TCoord3(5400000.0 + 5e-11, 500000.0),
                                 direction));
    EXPECT_FALSE(calcDirection2D(TCoord3(0.0, 0.0), TCoord3(kNaN, 1.0), direction));
    EXPECT_EQ(direction, -1.0);
    // Both differences are negative, so the quadrant has to come from their two signs: South-West
    // is 225 degrees.
    ASSERT_TRUE(calcDirection2D(TCoord3(0.0, 0.0), TCoord3(-1.0, -1.0), direction));
    EXPECT_DOUBLE_EQ(direction, 1.25 * kPi);

    double distance = -1.0;
    ASSERT_TRUE(calcDistance2D(TCoord3(3.0, 4.0), TCoord3(3.0, 4.0), distance));
    EXPECT_EQ(distance, 0.0);
    EXPECT_FALSE(calcDistance2D(TCoord3(3.0, 4.0), TCoord3(kNaN, 4.0), distance));
    // The zero left by the previous call is still there after the failure.
    EXPECT_EQ(distance, 0.0);
}

TEST(PolarPoint, PointOnLineRunsAwayFromTheSecondPointWhenForward) {
    C2DPoint out;
    // Forward continues from the first point away from the second, from 10 to 15; the other sense
    // goes back towards it, to 5.
    ASSERT_TRUE(calcPointOnLineAtDistance(out, C2DPoint(10.0, 0.0), C2DPoint(0.0, 0.0), 5.0, true));
    EXPECT_NEAR(out.x, 15.0, 1e-12);
    EXPECT_NEAR(out.y, 0.0, 1e-12);
    ASSERT_TRUE(
        calcPointOnLineAtDistance(out, C2DPoint(10.0, 0.0), C2DPoint(0.0, 0.0), 5.0, false));
    EXPECT_NEAR(out.x, 5.0, 1e-12);
}

TEST(PolarPoint, RotationTurnsNorthTowardsEastAndDropsTheHeight) {
    const TCoord3 turned = rotateArcPoint(TCoord3(2.0, 0.0, 9.0), kHalfPi);
    EXPECT_NEAR(turned.x, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(turned.y, 2.0);
    EXPECT_EQ(turned.z, 0.0);
    EXPECT_EQ(turned.mask, TCoord3::kMaskAll);
    // Both rotated plan coordinates mix x and y, so a NaN in x spoils the two of them. The height
    // is set to 0 and so keeps its mask bit.
    EXPECT_EQ(rotateArcPoint(TCoord3(kNaN, 0.0, 0.0), 1.0).mask, TCoord3::kMaskZ);
}

} // namespace
} // namespace zem_math
