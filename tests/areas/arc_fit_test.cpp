#include <zemmath/areas/fits/arc_fit.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

struct ArcCase {
    double radius;
    double sweepDegrees;
    double radiusTolerance;
    double centreTolerance; ///< At grid the points themselves are rounded to 5e-10 m.
};

// Exact points on arcs at every placement: the centre and radius come back, and the arc runs
// clockwise from the first to the last point through the middle of the sweep.
TEST(fitArcPoints, RecoversExactArcs) {
    for (const ArcCase& arc : {ArcCase{50, 90, 4e-10, 1e-9}, ArcCase{500, 10, 1e-7, 1e-7}}) {
        for (const test::Placement& placement : test::kPlacements) {
            SCOPED_TRACE(placement.name);
            const C2DPoint centre = placement.at<C2DPoint>(20.0, -30.0);
            const double from = 0.7 + placement.turnRadians();
            std::vector<C2DPoint> points;
            for (int i = 0; i < 33; ++i) {
                const double azimuth = from + arc.sweepDegrees * kPi / 180.0 * i / 32.0;
                points.emplace_back(centre.x + arc.radius * std::cos(azimuth),
                                    centre.y + arc.radius * std::sin(azimuth));
            }
            C2DPoint c, start, middle, end;
            int first = -1;
            int last = -1;
            ASSERT_TRUE(fitArcPoints(points, c, start, middle, end, &first, &last));
            EXPECT_NEAR(c.x, centre.x, arc.centreTolerance);
            EXPECT_NEAR(c.y, centre.y, arc.centreTolerance);
            // The middle lies on the fitted circle; measured from the true centre it gives the
            // fitted radius, less the rounding of the two points.
            EXPECT_NEAR(C2DPoint::getDistance(middle, c), arc.radius, arc.radiusTolerance + 1e-9);
            EXPECT_EQ(first, 0);
            EXPECT_EQ(last, 32);
            EXPECT_NEAR(C2DPoint::getDistance(start, points[0]), 0.0, 1e-6);
            EXPECT_NEAR(C2DPoint::getDistance(end, points[32]), 0.0, 1e-6);
            EXPECT_NEAR(C2DPoint::getDistance(middle, points[16]), 0.0, 1e-6);
        }
    }
}

TEST(fitArcPoints, ThreePointsGiveMeasuredEnds) {
    const std::vector<C2DPoint> points = {{10, 0}, {0, -10}, {0, 10}};
    C2DPoint c, start, middle, end;
    int first = -1;
    int last = -1;
    ASSERT_TRUE(fitArcPoints(points, c, start, middle, end, &first, &last));
    EXPECT_NEAR(c.getLength(), 0.0, 1e-12);
    // The empty sector is the southern half, from 90 to 270 degrees; the arc runs clockwise from
    // (0, -10) at 270 degrees through North to (0, 10).
    EXPECT_EQ(start, C2DPoint(0, -10));
    EXPECT_EQ(end, C2DPoint(0, 10));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
    EXPECT_NEAR(middle.x, 10.0, 1e-12);
    EXPECT_NEAR(middle.y, 0.0, 1e-12);
}

// Collinear points at grid: their rounding leaves a determinant far above 1e-12, which only the
// test relative to the spread of the points recognises.
TEST(fitArcPoints, RefusesCollinearPointsAtGrid) {
    test::Random random(71142);
    for (int trial = 0; trial < 50; ++trial) {
        const double bearing = random.uniform(0, 2 * kPi);
        const C2DPoint origin =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 1000, 1000);
        std::vector<C2DPoint> points;
        for (int i = 0; i < 3 + trial % 5; ++i) {
            const double along = random.uniform(-1000, 1000);
            points.emplace_back(origin.x + along * std::cos(bearing),
                                origin.y + along * std::sin(bearing));
        }
        C2DPoint c(1, 1), start, middle, end;
        EXPECT_FALSE(fitArcPoints(points, c, start, middle, end)) << trial;
        EXPECT_EQ(c, C2DPoint(1, 1));
    }
    C2DPoint c, start, middle, end;
    EXPECT_FALSE(fitArcPoints({{0, 0}, {1, 1}}, c, start, middle, end));
    const double nan = std::nan("");
    EXPECT_FALSE(fitArcPoints({{10, 0}, {0, 10}, {-10, 0}, {nan, 3}}, c, start, middle, end));
}

TEST(fitArc, GivesTheMeanHeightOfTheBoundingPoints) {
    const std::vector<TCoord3> points = {TCoord3(10, 0, 4), TCoord3(0, 10, 9), TCoord3(-10, 0, 6)};
    TCoord3 centre, start, middle, end;
    ASSERT_TRUE(fitArc(points, centre, start, middle, end));
    for (const TCoord3& p : {centre, start, middle, end}) {
        EXPECT_EQ(p.z, 5.0);
        EXPECT_EQ(p.mask, TCoord3::kMaskAll);
    }
}

} // namespace
} // namespace zem_math
