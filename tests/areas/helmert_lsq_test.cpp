/*
 * Checks the least-squares fit of a shift, turn and scale between two sets of plane points. A
 * known Similarity produces the targets from random sources, the fit gets both sets, and its four
 * results are loaded into a second Similarity. The two are compared by where they send points, not
 * by their parameters.
 */
#include <zemmath/areas/fits/helmert_lsq.h>
#include <zemmath/foundation/points/point_2d.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

// The member order matches the fit's result array, so its four values can initialise this
// directly. With a = scale * cos(turn) and b = scale * sin(turn), map turns and scales about the
// origin before it shifts.
struct Similarity {
    double shiftX, shiftY, a, b;
    void map(double x, double y, double& outX, double& outY) const {
        outX = shiftX + a * x - b * y;
        outY = shiftY + b * x + a * y;
    }
};

// Sources at every placement, over 10 m and 100 m, mapped by a known similarity: the fit gives
// the targets back, and so maps a point that took no part in it.
TEST(calcHelmertLsq, ReproducesAnExactSimilarityAtGrid) {
    test::Random random(71122);
    for (const test::Placement& placement : test::kPlacements) {
        for (const double extent : {10.0, 100.0}) {
            SCOPED_TRACE(placement.name);
            const double scale = random.uniform(0.5, 2.0);
            const double turn = random.uniform(-3.0, 3.0);
            const Similarity exact{random.uniform(-500.0, 500.0), random.uniform(-500.0, 500.0),
                                   scale * std::cos(turn), scale * std::sin(turn)};
            std::vector<double> sx, sy, tx, ty;
            for (int i = 0; i < 6; ++i) {
                const double north = random.uniform(0.0, extent);
                const double east = random.uniform(0.0, extent);
                const C2DPoint p = placement.at<C2DPoint>(north, east);
                sx.push_back(p.x);
                sy.push_back(p.y);
                tx.emplace_back();
                ty.emplace_back();
                exact.map(p.x, p.y, tx.back(), ty.back());
            }
            double result[4];
            // The targets come before the sources in the argument list; swapped arrays would yield
            // the inverse mapping.
            ASSERT_EQ(calcHelmertLsq(result, tx.data(), ty.data(), sx.data(), sy.data(), 6), 1);
            const Similarity fitted{result[0], result[1], result[2], result[3]};
            // Lies beyond the source range of 0 to extent in both directions, for example at (150,
            // -50) for 100 m.
            const C2DPoint outside = placement.at<C2DPoint>(extent * 1.5, -extent / 2.0);
            double expectedX, expectedY, gotX, gotY;
            exact.map(outside.x, outside.y, expectedX, expectedY);
            fitted.map(outside.x, outside.y, gotX, gotY);
            // At an x of 5400000 an error of 1e-12 in a already moves a * x by 5.4 micrometres,
            // which the shift can offset. Comparing mapped positions allows for that, where
            // comparing parameters would not.
            EXPECT_NEAR(gotX, expectedX, 1e-7);
            EXPECT_NEAR(gotY, expectedY, 1e-7);
            for (int i = 0; i < 6; ++i) {
                fitted.map(sx[i], sy[i], gotX, gotY);
                EXPECT_NEAR(gotX, tx[i], 1e-7);
                EXPECT_NEAR(gotY, ty[i], 1e-7);
            }
        }
    }
}

TEST(calcHelmertLsq, FailsUntouchedWithoutTwoDistinctSources) {
    double result[4] = {1.0, 2.0, 3.0, 4.0};
    const double one[] = {5400000.0};
    const double other[] = {500000.0};
    EXPECT_EQ(calcHelmertLsq(result, one, other, one, other, 1), 0);
    EXPECT_EQ(calcHelmertLsq(result, one, other, one, other, 0), 0);
    // Two sources at the same place have no spread, so turn and scale are undetermined however far
    // apart the targets are.
    const double same[] = {5400000.0, 5400000.0};
    const double sameEast[] = {500000.0, 500000.0};
    const double targets[] = {10.0, 20.0};
    EXPECT_EQ(calcHelmertLsq(result, targets, targets, same, sameEast, 2), 0);
    EXPECT_EQ(result[0], 1.0);
    EXPECT_EQ(result[3], 4.0);
}

} // namespace
} // namespace zem_math
