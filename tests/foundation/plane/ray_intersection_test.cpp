/*
 * Checks crossings of rays, segments and lines, first on plain numbers and then on the same
 * figures moved and turned to each test placement. Points and angles go through the same
 * placement, so the expected local positions stay the same.
 */
#include <zemmath/foundation/plane/ray_intersection.h>

#include <tests/support/placement.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;

TEST(RayIntersection, MeetsWhereBothParametersSay) {
    double t0 = 0.0, t1 = 0.0;
    ASSERT_TRUE(intersectRays(C2DPoint(0.0, 0.0), C2DPoint(2.0, 0.0), C2DPoint(3.0, -1.0),
                              C2DPoint(0.0, 4.0), t0, t1));
    // The second point of each pair is a direction: 0 + 1.5 * 2 = 3 in x and -1 + 0.25 * 4 = 0 in
    // y, so both rays meet at (3, 0).
    EXPECT_EQ(t0, 1.5);
    EXPECT_EQ(t1, 0.25);
    t0 = t1 = 9.0;
    EXPECT_FALSE(intersectRays(C2DPoint(0.0, 0.0), C2DPoint(1.0, 1.0), C2DPoint(3.0, -1.0),
                               C2DPoint(-2.0, -2.0), t0, t1));
    EXPECT_EQ(t0, 9.0);
    EXPECT_EQ(t1, 9.0);
}

TEST(RayIntersection, RaysAndSegmentsCrossOnEveryPlacement) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const auto at = [&](double north, double east) {
            return placement.at<C2DPoint>(north, east);
        };
        const TAngle turn(placement.turnRadians());
        C2DPoint out;
        ASSERT_TRUE(intersectSegments(at(0, 0), at(2, 2), at(0, 2), at(2, 0), out));
        EXPECT_TRUE(out.isEqual(at(1, 1), 1e-9));
        ASSERT_TRUE(intersectSegments(at(0, 0), at(2, 2), at(2, 2), at(4, 0), out));
        EXPECT_TRUE(out.isEqual(at(2, 2), 1e-9));
        // The lines cross at (3, 3), on the second segment but past the end of the first.
        EXPECT_FALSE(intersectSegments(at(0, 0), at(2, 2), at(3, 0), at(3, 5), out));
        // Overlapping segments on one line have no single crossing and are refused.
        EXPECT_FALSE(intersectSegments(at(0, 0), at(2, 2), at(1, 1), at(3, 3), out));

        // Two rays leaving each other: north from the origin, east from (-5, -5) pointing west.
        const TAngle north = turn;
        const TAngle west = turn + TAngle(-kHalfPi);
        // The lines meet at (-5, 0), five units behind both starts, so only the call without the
        // forward condition succeeds.
        EXPECT_FALSE(intersectRayLine(at(0, 0), north, at(-5, -5), west, out, true));
        ASSERT_TRUE(intersectRayLine(at(0, 0), north, at(-5, -5), west, out, false));
        EXPECT_TRUE(out.isEqual(at(-5, 0), 1e-9));
        ASSERT_TRUE(intersectRayLine(at(0, 0), north, at(5, 5), west, out, true));
        EXPECT_TRUE(out.isEqual(at(5, 0), 1e-9));

        double t0 = 0.0, t1 = 0.0;
        ASSERT_TRUE(intersectRaysDefault(at(0, 0), north, at(5, 5), west, t0, t1));
        // With angles as directions, the parameters are distances.
        EXPECT_NEAR(t0, 5.0, 1e-9);
        EXPECT_NEAR(t1, 5.0, 1e-9);
    }
}

} // namespace
} // namespace zem_math
