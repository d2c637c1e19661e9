/*
 * Checks isInside and getInsidePoint on closed breaklines. closedConstraint adds a polygon to a
 * surface and hands back the constraint to query. The random test compares its answers with
 * isInsideExactly, an independent even-odd test on rationals, and uses distanceToSegment to leave
 * out points too close to the boundary to judge. The remaining tests cover edges without plan
 * length, a polygon too thin for a seed, and the seed after a point is inserted.
 */
#include <zemmath/surfaces/surface_tin.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

using Rational = boost::multiprecision::cpp_rational;

// Even-odd test in exact arithmetic.
bool isInsideExactly(const std::vector<TCartesianVector3>& polygon, const TCartesianVector3& p) {
    bool inside = false;
    const Rational x(p.x);
    const Rational y(p.y);
    // j trails k by one and starts at the last corner, so the closing edge is tested too.
    for (std::size_t k = 0, j = polygon.size() - 1; k < polygon.size(); j = k++) {
        // A finite double converts to a rational without rounding, so the comparisons below are
        // exact.
        const Rational xk(polygon[k].x), yk(polygon[k].y), xj(polygon[j].x), yj(polygon[j].y);
        // The strict comparison on both ends counts a corner at exactly x for one side only, so a
        // ray through a corner is not counted twice. It also rules out xj == xk, which would
        // divide by zero below.
        if ((xk > x) != (xj > x)) {
            const Rational crossing = yk + (x - xk) * (yj - yk) / (xj - xk);
            if (y < crossing) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// Projects p onto the line through a and b and clamps t to the segment, so past an end the
// distance is taken to that corner. For a (0, 0), b (2, 0) and p (3, 1), t is 1.5, clamped to 1,
// and the result is sqrt(2). The ends must differ in plan because the squared length is the
// divisor.
double distanceToSegment(const TCartesianVector3& a, const TCartesianVector3& b,
                         const TCartesianVector3& p) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

SurfaceTin::ConstraintPointer closedConstraint(SurfaceTin& surface,
                                               const std::vector<TCartesianVector3>& polygon) {
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(surface.addConstraint(polygon, SurfaceTin::kBreakline, true));
    // Relies on a new breakline being filed last.
    return surface.getBreakline(surface.getNumberOfBreaklines() - 1);
}

TEST(SurfaceTinConstraint, InsideTestOfASquare) {
    SurfaceTin surface;
    const auto square = closedConstraint(
        surface, {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}, {0.0, 1.0, 0.0}});
    EXPECT_TRUE(square->isInside({0.5, 0.5, 0.0}));
    EXPECT_FALSE(square->isInside({1.5, 0.5, 0.0}));
    // The corner itself counts as inside, and so does a point 5e-7 beyond it.
    EXPECT_TRUE(square->isInside({1.0, 1.0, 0.0}));
    EXPECT_TRUE(square->isInside({1.0 + 5e-7, 1.0, 0.0}));

    ASSERT_TRUE(surface.addConstraint({{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}},
                                      SurfaceTin::kBreakline, false));
    const auto open = surface.getBreakline(1);
    // The point lies within the triangle these three corners would form, so the refusal comes from
    // the constraint being open.
    EXPECT_FALSE(open->isInside({0.9, 0.5, 0.0}));
    TCartesianVector3 seed;
    EXPECT_FALSE(open->getInsidePoint(seed));
}

// Star-shaped polygons of 1 m to 5 km, both senses, at the origin and on the grid, against an exact
// test: no disagreement 1e-8 m or more off the boundary.
TEST(SurfaceTinConstraint, InsideTestAgreesWithExactArithmetic) {
    test::Random random(5);
    for (const test::Placement& placement : test::kPlacements) {
        for (const double size : {1.0, 70.0, 5000.0}) {
            for (const double sense : {1.0, -1.0}) {
                SCOPED_TRACE(placement.name);
                SCOPED_TRACE(size * sense);
                std::vector<TCartesianVector3> polygon;
                const int corners = random.integer(3, 12);
                for (int k = 0; k < corners; ++k) {
                    // The half step centres the corners in equal sectors: four corners fall at 45,
                    // 135, 225 and 315 degrees. A negative sense runs through them the other way
                    // round.
                    const double angle = sense * 2.0 * std::acos(-1.0) * (k + 0.5) / corners;
                    const double radius = size * random.uniform(0.3, 1.0);
                    polygon.push_back(placement.at<TCartesianVector3>(
                        radius * std::cos(angle), radius * std::sin(angle), 0.0));
                }
                SurfaceTin surface;
                const auto constraint = closedConstraint(surface, polygon);
                int tested = 0;
                for (int trial = 0; trial < 3000; ++trial) {
                    // Sampling to 1.1 times the size gives points outside the polygon as well as
                    // inside.
                    const double north = size * random.uniform(-1.1, 1.1);
                    const double east = size * random.uniform(-1.1, 1.1);
                    const auto p = placement.at<TCartesianVector3>(north, east, 0.0);
                    double nearest = 1e300;
                    for (std::size_t k = 0; k < polygon.size(); ++k) {
                        nearest = std::min(
                            nearest,
                            distanceToSegment(polygon[k], polygon[(k + 1) % polygon.size()], p));
                    }
                    if (nearest < 1e-8) {
                        continue;
                    }
                    ++tested;
                    ASSERT_EQ(constraint->isInside(p), isInsideExactly(polygon, p));
                }
                // Guards against a run in which the boundary filter skips so many points that
                // little is compared.
                EXPECT_GT(tested, 2000);

                TCartesianVector3 seed;
                ASSERT_TRUE(constraint->getInsidePoint(seed));
                EXPECT_TRUE(isInsideExactly(polygon, seed));
                EXPECT_EQ(seed.z, 0.0);
                TCartesianVector3 again;
                // With the constraint unchanged, a second call must give the identical point.
                ASSERT_TRUE(constraint->getInsidePoint(again));
                EXPECT_EQ(again, seed);
            }
        }
    }
}

TEST(SurfaceTinConstraint, InsidePointSkipsEdgesWithoutPlanLength) {
    // The square closed with its first corner again at another height: the closing edge has no
    // plan length and must not give its own vertex as the seed.
    for (const double closing : {0.0, 1e-6, 5e-5}) {
        SCOPED_TRACE(closing);
        SurfaceTin surface;
        const std::vector<TCartesianVector3> square{{0.0, 0.0, 0.0},
                                                    {10.0, 0.0, 0.0},
                                                    {10.0, 10.0, 0.0},
                                                    {0.0, 10.0, 0.0},
                                                    {0.0, closing, 1.0}};
        const auto constraint = closedConstraint(surface, square);
        TCartesianVector3 seed;
        ASSERT_TRUE(constraint->getInsidePoint(seed));
        // The smallest distance to the four sides must exceed 1e-4, which is more than the longest
        // closing edge of 5e-5, so a seed on or beside that edge fails.
        EXPECT_GT(std::min({seed.x, seed.y, 10.0 - seed.x, 10.0 - seed.y}), 1e-4);
    }
}

TEST(SurfaceTinConstraint, ThinPolygonHasNoInsidePoint) {
    SurfaceTin surface;
    const auto thin =
        closedConstraint(surface, {{0.0, 0.0, 0.0}, {1000.0, 0.0, 0.0}, {500.0, 0.04, 0.0}});
    // Recognisable start values show that a failed call leaves the output argument alone.
    TCartesianVector3 seed(1.0, 2.0, 3.0);
    EXPECT_FALSE(thin->getInsidePoint(seed));
    EXPECT_EQ(seed, TCartesianVector3(1.0, 2.0, 3.0));
}

TEST(SurfaceTinConstraint, InsertPointIndexRefusesARepeatAndForgetsTheSeed) {
    SurfaceTin surface;
    const auto triangle =
        closedConstraint(surface, {{0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {0.0, 10.0, 0.0}});
    TCartesianVector3 seed;
    ASSERT_TRUE(triangle->getInsidePoint(seed));
    // Index 1 is already in the triangle, so nothing is inserted; the list compared below holds it
    // once.
    EXPECT_EQ(triangle->insertPointIndex(1, -1), 1);
    ASSERT_EQ(surface.addPoint({-10.0, -10.0, 0.0}), 3);
    EXPECT_EQ(triangle->insertPointIndex(3, 0), 0);
    EXPECT_EQ(triangle->getPointIndices(), (std::vector<std::int32_t>{3, 0, 1, 2}));
    TCartesianVector3 moved;
    ASSERT_TRUE(triangle->getInsidePoint(moved));
    // The new corner changes the polygon, so a seed remembered from the first call must not be
    // returned again.
    EXPECT_NE(moved, seed);
}

} // namespace
} // namespace zem_math
