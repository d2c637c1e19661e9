/*
 * Looks at targets from an eye with a direction, an elevation and a rotation, and checks the
 * angles and image points that come out. A target first becomes a horizontal and a vertical angle
 * relative to the axis, then is turned into the view frame, and then is compared with the half
 * angles or scaled by the image distance. Calls that only compute angles do not apply the cone's
 * limits; the ones ending in Inside do.
 */
#include <zemmath/cogo/view/view_cone_with_range.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

// The eye keeps its default place and looks north along x, with an image distance of 2 and equal
// half angles, so the image is square.
CViewConeWithRange coneAtOrigin(double halfDegrees) {
    CViewConeWithRange cone(2.0);
    cone.horzHalfAngle.setDegrees(halfDegrees);
    cone.vertHalfAngle.setDegrees(halfDegrees);
    return cone;
}

// The half angles start at zero, and since the limits are inclusive a target exactly on the axis
// still passes.
TEST(ViewCone, DefaultConeSeesOnlyItsAxis) {
    const CViewConeWithRange cone;
    EXPECT_EQ(cone.imageDistance, 1.0);
    EXPECT_EQ(cone.getImageHalfX(), 0.0);
    CPlaneAngle angles[2];
    EXPECT_TRUE(cone.getViewAnglesInside(TCoord3(10.0, 0.0, 0.0), angles));
    EXPECT_FALSE(cone.getViewAnglesInside(TCoord3(10.0, 0.1, 0.0), angles));
}

TEST(ViewCone, ViewAnglesOfTargets) {
    CViewConeWithRange cone = coneAtOrigin(30.0);
    CPlaneAngle h;
    CPlaneAngle v;
    // The result of 45 degrees lies outside the 30 degree half angle, yet the call succeeds.
    ASSERT_TRUE(cone.getViewAngles(TCoord3(10.0, 10.0, 0.0), h, v));
    EXPECT_NEAR(h.getRadians(), kPi / 4.0, 1e-15);
    EXPECT_NEAR(v.getRadians(), 0.0, 1e-15);

    cone.position = TCoord3(100.0, 200.0, 5.0);
    cone.direction.setDegrees(90.0);
    cone.elevation.setDegrees(10.0);
    // The target is due east, along the new direction, and rises at 0.3 rad from the eye. The
    // elevation of 10 degrees is taken off, leaving about 0.125.
    ASSERT_TRUE(cone.getViewAngles(TCoord3(100.0, 300.0, 5.0 + 100.0 * std::tan(0.3)), h, v));
    EXPECT_NEAR(h.getRadians(), 0.0, 1e-14);
    EXPECT_NEAR(v.getRadians(), 0.3 - 10.0 * kRadiansPerDegree, 1e-14);

    // The view frame turned by a quarter turn swaps the roles of the two tangents.
    cone.elevation.setDegrees(0.0);
    cone.rotation.setDegrees(90.0);
    CPlaneAngle relative[2];
    relative[0].setRadians(0.2);
    relative[1].setRadians(0.0);
    CPlaneAngle view[2];
    ASSERT_TRUE(cone.toViewAngles(relative, view));
    // Only the size is compared; the sense of the turn is checked further down.
    EXPECT_NEAR(std::abs(view[0].getRadians()), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(view[1].getRadians()), 0.2, 1e-15);
    CPlaneAngle back[2];
    ASSERT_TRUE(cone.fromViewAngles(view[0], view[1], back[0], back[1]));
    EXPECT_NEAR(back[0].getRadians(), 0.2, 1e-15);
    EXPECT_NEAR(back[1].getRadians(), 0.0, 1e-15);

    // The sense of the turn: the frame turns the pair (tan vertical, tan horizontal) back by the
    // rotation, so a positive rotation lifts a target to the right of the axis.
    cone.rotation.setDegrees(30.0);
    relative[0].setRadians(0.2);
    relative[1].setRadians(0.1);
    ASSERT_TRUE(cone.toViewAngles(relative, view));
    // Tangents are turned, not angles: 0.2 right and 0.1 up become about 0.125 right and 0.186 up.
    const double r = 30.0 * kRadiansPerDegree;
    const double up = std::tan(0.1);
    const double right = std::tan(0.2);
    EXPECT_NEAR(view[0].getRadians(), std::atan(std::cos(r) * right - std::sin(r) * up), 1e-15);
    EXPECT_NEAR(view[1].getRadians(), std::atan(std::sin(r) * right + std::cos(r) * up), 1e-15);
}

TEST(ViewCone, TargetsBehindOrBesideTheEyeAreNotSeen) {
    const CViewConeWithRange cone = coneAtOrigin(60.0);
    // Markers that must survive the refused calls behind, beside and straight above the eye.
    CPlaneAngle h(1.0);
    CPlaneAngle v(2.0);
    EXPECT_FALSE(cone.getViewAngles(TCoord3(-10.0, 0.0, 0.0), h, v));
    EXPECT_FALSE(cone.getViewAngles(TCoord3(0.0, 10.0, 0.0), h, v));
    EXPECT_FALSE(cone.getViewAngles(TCoord3(0.0, 0.0, 10.0), h, v));
    EXPECT_DOUBLE_EQ(h.getDegrees(), 1.0);
    EXPECT_DOUBLE_EQ(v.getDegrees(), 2.0);
    double u = -1.0;
    double w = -1.0;
    EXPECT_FALSE(cone.getImagePoint(TCoord3(-10.0, 0.0, 0.0), u, w));
    // A target without a height has no vertical angle.
    EXPECT_FALSE(cone.getViewAngles(TCoord3(C2DPoint(10.0, 1.0)), h, v));
}

TEST(ViewCone, InsideTestsAreInclusive) {
    const CViewConeWithRange cone = coneAtOrigin(30.0);
    CPlaneAngle edge;
    edge.setRadians(kPi / 6.0);
    EXPECT_TRUE(cone.isInsideHorizontal(edge));
    edge.setRadians(-kPi / 6.0);
    EXPECT_TRUE(cone.isInsideVertical(edge));
    edge.setRadians(kPi / 6.0 + 1e-9);
    EXPECT_FALSE(cone.isInsideHorizontal(edge));
    // Image coordinates run from 0 at one edge to the full width of about 2.309, not from minus to
    // plus a half.
    const double width = 2.0 * cone.getImageHalfX();
    EXPECT_NEAR(width, 2.0 * std::tan(kPi / 6.0) * 2.0, 1e-15);
    EXPECT_TRUE(cone.isInsideX(0.0));
    EXPECT_TRUE(cone.isInsideX(width));
    EXPECT_FALSE(cone.isInsideX(width * 1.000001));
    EXPECT_FALSE(cone.isInsideY(-1e-12));
    EXPECT_FALSE(cone.isInsideY(kNaN));
}

TEST(ViewCone, ImagePointsRunRightAndDown) {
    const CViewConeWithRange cone = coneAtOrigin(30.0);
    double u = 0.0;
    double v = 0.0;
    ASSERT_TRUE(cone.getImagePointInside(TCoord3(10.0, 0.0, 0.0), u, v));
    EXPECT_NEAR(u, cone.getImageHalfX(), 1e-15);
    EXPECT_NEAR(v, cone.getImageHalfY(), 1e-15);
    // Right of the axis and above it.
    ASSERT_TRUE(cone.getImagePointInside(TCoord3(10.0, 1.0, 2.0), u, v));
    EXPECT_NEAR(u, cone.getImageHalfX() + 2.0 * 0.1, 1e-12);
    // The vertical tangent uses the plan distance to the target, hypot(10, 1), not the 10 m along
    // the axis. That gives v = 1.155 - 0.398 = 0.757.
    EXPECT_NEAR(v, cone.getImageHalfY() - 2.0 * std::tan(std::atan2(2.0, std::hypot(10.0, 1.0))),
                1e-12);
    // 8 m aside at 10 m is about 38.7 degrees, outside the cone.
    EXPECT_FALSE(cone.getImagePointInside(TCoord3(10.0, 8.0, 0.0), u, v));

    CViewConeWithRange copy(5.0);
    copy = cone;
    EXPECT_EQ(copy.imageDistance, 2.0);
    EXPECT_DOUBLE_EQ(copy.horzHalfAngle.getDegrees(), 30.0);
    CPlaneAngle relative[2];
    relative[0].setRadians(0.1);
    relative[1].setRadians(-0.1);
    EXPECT_TRUE(copy.isVisible(relative));
    // 0.6 rad is about 34.4 degrees, beyond the 30 allowed.
    relative[0].setRadians(0.6);
    EXPECT_FALSE(copy.isVisible(relative));
}

} // namespace
} // namespace zem_math
