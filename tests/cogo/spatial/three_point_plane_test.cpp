#include <zemmath/cogo/spatial/three_point_plane.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"

namespace zem_math {
namespace {

const TCoord3 kOrigin(0.0, 0.0, 0.0);
const TCoord3 kNorth(1.0, 0.0, 0.0);
const TCoord3 kEast(0.0, 1.0, 0.0);

TEST(ThreePointPlane, ProjectionOntoAPlane) {
    double distance = -1.0;
    TCoord3 foot(9.0, 9.0, 9.0, TCoord3::kMaskPlan);
    ASSERT_EQ(
        ComputeSpatialProjection(distance, foot, kOrigin, kNorth, kEast, TCoord3(3.0, 4.0, -5.0)),
        kSpatialSolved);
    EXPECT_DOUBLE_EQ(distance, 5.0);
    EXPECT_DOUBLE_EQ(foot.x, 3.0);
    EXPECT_DOUBLE_EQ(foot.y, 4.0);
    EXPECT_DOUBLE_EQ(foot.z, 0.0);
    EXPECT_EQ(foot.mask, TCoord3::kMaskPlan);
}

TEST(ThreePointPlane, LinesMeetThePlane) {
    TCoord3 out;
    ASSERT_EQ(ComputeSpatialPlane(TCoord3(0.0, 0.0, 5.0), TCoord3(0.0, 0.0, 4.0), kOrigin, kNorth,
                                  kEast, out),
              kSpatialSolved);
    EXPECT_DOUBLE_EQ(out.z, 0.0);
    out = TCoord3(7.0, 7.0, 7.0);
    EXPECT_EQ(ComputeSpatialPlane(TCoord3(0.0, 0.0, 5.0), TCoord3(3.0, 1.0, 5.0), kOrigin, kNorth,
                                  kEast, out),
              kSpatialFailed);
    EXPECT_EQ(out.x, 7.0);

    double angle = -1.0;
    ASSERT_EQ(ComputeSpatialAngle(TCoord3(1.0, 1.0, 0.0), TCoord3(1.0, 1.0, 3.0), kOrigin, kNorth,
                                  kEast, angle),
              kSpatialSolved);
    EXPECT_DOUBLE_EQ(angle, 90.0);
    ASSERT_EQ(ComputeSpatialAngle(TCoord3(0.0, 0.0, 0.0), TCoord3(1.0, 0.0, 1.0), kOrigin, kNorth,
                                  kEast, angle),
              kSpatialSolved);
    EXPECT_NEAR(angle, 45.0, 1e-12);
    EXPECT_EQ(ComputeSpatialAngle(TCoord3(1.0, 1.0, 0.0), TCoord3(1.0, 1.0, 0.0), kOrigin, kNorth,
                                  kEast, angle),
              kSpatialFailed);
}

TEST(ThreePointPlane, PlumbLinesOfSightStayPlumb) {
    const TCoord3 start(0.0, 0.0, 5.0);
    CPlaneAngle north(0.0);
    TCoord3 out;
    // The plane z = 0.1 x.
    const TCoord3 p2(10.0, 0.0, 1.0);
    ASSERT_EQ(ComputeSpatialPolar(start, north, CPlaneAngle(-90.0), kOrigin, p2, kEast, out),
              kSpatialSolved);
    EXPECT_NEAR(out.x, 0.0, 1e-12);
    EXPECT_NEAR(out.y, 0.0, 1e-12);
    EXPECT_NEAR(out.z, 0.0, 1e-12);
    ASSERT_EQ(ComputeSpatialPolar(start, north, CPlaneAngle(90.0), kOrigin, kNorth, kEast, out),
              kSpatialSolved);
    EXPECT_NEAR(out.z, 0.0, 1e-12);
    // Level, a ray never meets the plane z = 0.
    EXPECT_EQ(ComputeSpatialPolar(start, north, CPlaneAngle(0.0), kOrigin, kNorth, kEast, out),
              kSpatialFailed);
    // Looking East and 45 degrees down from (0, 0, 5) onto z = 0.1 x.
    ASSERT_EQ(
        ComputeSpatialPolar(start, CPlaneAngle(90.0), CPlaneAngle(-45.0), kOrigin, p2, kEast, out),
        kSpatialSolved);
    EXPECT_NEAR(out.y, 5.0, 1e-12);
    EXPECT_NEAR(out.x, 0.0, 1e-12);
}

TEST(ThreePointPlane, CollinearPlanePointsAreRefused) {
    double distance = -1.0;
    TCoord3 out(7.0, 7.0, 7.0);
    double angle = -1.0;
    const TCoord3 q(1.0, 5.0, 2.0);
    const auto refuses = [&](const TCoord3& p1, const TCoord3& p2, const TCoord3& p3) {
        return ComputeSpatialProjection(distance, out, p1, p2, p3, q) == kSpatialFailed &&
               ComputeSpatialPlane(q, TCoord3(0.0, 0.0, 0.0), p1, p2, p3, out) == kSpatialFailed &&
               ComputeSpatialAngle(q, TCoord3(0.0, 0.0, 0.0), p1, p2, p3, angle) ==
                   kSpatialFailed &&
               ComputeSpatialPolar(q, CPlaneAngle(10.0), CPlaneAngle(-20.0), p1, p2, p3, out) ==
                   kSpatialFailed;
    };
    EXPECT_TRUE(refuses(kOrigin, TCoord3(0.1, 0.2, 0.3), TCoord3(0.3, 0.6, 0.9)));
    EXPECT_TRUE(refuses(kOrigin, kOrigin, kNorth));
    test::Random random(113);
    for (int trial = 0; trial < 100; ++trial) {
        const double north = test::kGridNorth + random.integer(0, 100000) * 0.001;
        const double east = test::kGridEast + random.integer(0, 100000) * 0.001;
        const double height = random.integer(0, 100000) * 0.001;
        const TCoord3 start(north, east, height);
        const double dx = random.integer(-900, 900) * 0.001;
        const double dy = random.integer(-900, 900) * 0.001;
        const double dz = random.integer(-900, 900) * 0.001;
        const auto at = [&](double k) {
            return TCoord3(start.x + k * dx, start.y + k * dy, start.z + k * dz);
        };
        EXPECT_TRUE(refuses(start, at(3.0), at(11.0))) << trial;
    }
    EXPECT_EQ(distance, -1.0);
    EXPECT_EQ(angle, -1.0);
    EXPECT_EQ(out.x, 7.0);
}

} // namespace
} // namespace zem_math
