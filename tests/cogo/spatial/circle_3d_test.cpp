/*
 * Runs Get3DCircleFrom3Points on an exact unit circle, on random tilted circles at grid
 * coordinates, and on triples that define no circle. The random circles are built from a known
 * centre, radius and orthonormal pair, so the result is compared with the values that generated
 * the points. Refusals are told apart by their return code, and one result object is passed
 * through all of them to show that it stays untouched.
 */
#include <zemmath/cogo/spatial/circle_3d.h>
#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>

namespace zem_math {
namespace {

TEST(Circle3D, UnitCircleHasAnUpwardNormalInEitherOrder) {
    const TCoord3 a(1.0, 0.0, 0.0);
    const TCoord3 b(0.0, 1.0, 0.0);
    const TCoord3 c(-1.0, 0.0, 0.0);
    // Taken as a, b, c the points turn counterclockwise and (b - a) x (c - a) has z = 2; reversed,
    // the same product has z = -2. Both orders must still report a normal of z = +1.
    for (const bool reversed : {false, true}) {
        Circle3DResult circle;
        ASSERT_EQ(Get3DCircleFrom3Points(circle, reversed ? c : a, b, reversed ? a : c),
                  kSpatialSolved);
        EXPECT_NEAR(circle.centre.x, 0.0, 1e-15);
        EXPECT_NEAR(circle.centre.y, 0.0, 1e-15);
        EXPECT_NEAR(circle.centre.z, 0.0, 1e-15);
        EXPECT_DOUBLE_EQ(circle.normal.z, 1.0);
        EXPECT_EQ(circle.normal.mask, TCoord3::kMaskAll);
        EXPECT_EQ(circle.centre.mask, TCoord3::kMaskAll);
        EXPECT_DOUBLE_EQ(circle.radius, 1.0);
    }
}

TEST(Circle3D, TiltedCirclesAtGrid) {
    test::Random random(114);
    for (int trial = 0; trial < 300; ++trial) {
        // Uniform in the logarithm, so radii from 1 to 1000 give each decade an equal share of the
        // trials.
        const double radius = std::exp(random.uniform(0.0, std::log(1000.0)));
        const double north = test::kGridNorth + random.uniform(-500.0, 500.0);
        const double east = test::kGridEast + random.uniform(-500.0, 500.0);
        const double height = random.uniform(-100.0, 100.0);
        const TCartesianVector3 centre(north, east, height);
        // An orthonormal pair spanning a tilted plane.
        const double tilt = random.uniform(0.0, 1.4);
        const double turn = random.uniform(0.0, kTwoPi);
        const TCartesianVector3 e1(std::cos(turn), std::sin(turn), 0.0);
        const TCartesianVector3 e2(-std::sin(turn) * std::cos(tilt),
                                   std::cos(turn) * std::cos(tilt), std::sin(tilt));
        const double start = random.uniform(0.0, kTwoPi);
        // Three points span at most 2 * 2.0 = 4 rad, less than a full turn, so no two coincide.
        // The random sign runs them round the circle in either sense.
        const double stepSize = random.uniform(0.3, 2.0);
        const double step = stepSize * random.sign();
        const auto on = [&](int i) {
            const double angle = start + i * step;
            const TCartesianVector3 p =
                centre + e1 * (radius * std::cos(angle)) + e2 * (radius * std::sin(angle));
            return TCoord3(p.x, p.y, p.z);
        };
        Circle3DResult circle;
        ASSERT_EQ(Get3DCircleFrom3Points(circle, on(0), on(1), on(2)), kSpatialSolved);
        EXPECT_NEAR(circle.centre.x, centre.x, 5e-8) << radius;
        EXPECT_NEAR(circle.centre.y, centre.y, 5e-8) << radius;
        EXPECT_NEAR(circle.centre.z, centre.z, 5e-8) << radius;
        EXPECT_NEAR(circle.radius, radius, 5e-8);
        // The z of this product is cos(tilt), at least cos(1.4) = 0.17, so it already points
        // upwards and compares with the result without a change of sign.
        const TCartesianVector3 normal = e1.cross(e2);
        // Rounding grid coordinates by 1e-9 m tilts the plane of two short chords that meet at
        // the angle `step` by about 1e-9 / (radius step^2).
        const double tilted = 3e-9 / (radius * step * step);
        // The bound is three times that estimate: 3.3e-8 for radius 1 and step 0.3, but 7.5e-13
        // for radius 1000 and step 2.
        EXPECT_NEAR(circle.normal.x, normal.x, tilted);
        EXPECT_NEAR(circle.normal.z, normal.z, tilted);
    }
}

TEST(Circle3D, MissingHeightsAndLinesHaveNoCircle) {
    Circle3DResult circle;
    // A sentinel no real circle can have; the last check finds it again only if none of the
    // refusals wrote to the radius.
    circle.radius = -1.0;
    EXPECT_EQ(Get3DCircleFrom3Points(circle, TCoord3(0.0, 0.0, 0.0), TCoord3(1.0, 0.0, 0.0),
                                     TCoord3(C2DPoint(0.0, 1.0))),
              kSpatialFailed);
    // In doubles three times 0.1 is not exactly 0.3, so a test for an exactly zero cross product
    // would miss this line.
    EXPECT_EQ(Get3DCircleFrom3Points(circle, TCoord3(0.0, 0.0, 0.0), TCoord3(0.1, 0.2, 0.3),
                                     TCoord3(0.3, 0.6, 0.9)),
              kSpatialCollinear);
    // Two equal points leave only one direction, which counts as collinear.
    EXPECT_EQ(Get3DCircleFrom3Points(circle, TCoord3(2.0, 2.0, 2.0), TCoord3(2.0, 2.0, 2.0),
                                     TCoord3(0.3, 0.6, 0.9)),
              kSpatialCollinear);
    const TCoord3 grid(test::kGridNorth + 0.123, test::kGridEast + 0.456, 12.345);
    // Offsets of 3, 7 and 11 mm and their triples, each sum rounded at grid size: the points stray
    // further from a common line than they would near the origin.
    EXPECT_EQ(Get3DCircleFrom3Points(circle, grid,
                                     TCoord3(grid.x + 0.003, grid.y + 0.007, grid.z + 0.011),
                                     TCoord3(grid.x + 0.009, grid.y + 0.021, grid.z + 0.033)),
              kSpatialCollinear);
    EXPECT_EQ(circle.radius, -1.0);
}

} // namespace
} // namespace zem_math
