/*
 * Tests the fit of a plane through points, which yields the centroid, the unit normal, an azimuth
 * and the slopes in percent along and across that azimuth. The azimuth is either given in degrees
 * or found automatically, and then it points downhill. Expected values come from simple figures
 * and from an independent Eigen regression of the heights. Points that span no plane must be
 * refused, while very small but well-shaped figures must pass.
 */
#include <zemmath/cogo/spatial/best_fit_plane.h>

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

using V = TCartesianVector3;

// The initial values double as markers: after a refused fit the azimuth is still -1.
struct Fit {
    bool ok = false;
    V centroid;
    double azimuth = -1.0;
    double along = 0.0;
    double across = 0.0;
    V normal;
};

Fit fit(const std::vector<V>& points, double givenAzimuth, bool automatic) {
    Fit f;
    f.ok = BestFitPlane(points, f.centroid, f.azimuth, f.along, f.across, f.normal, givenAzimuth,
                        automatic);
    return f;
}

TEST(BestFitPlane, LevelSquare) {
    // The given 33 is ignored in automatic mode. A level plane has no steepest direction, so the
    // azimuth is 0.
    const Fit f = fit({V(0, 0, 0), V(1, 0, 0), V(0, 1, 0), V(1, 1, 0)}, 33.0, true);
    ASSERT_TRUE(f.ok);
    EXPECT_DOUBLE_EQ(f.normal.z, 1.0);
    EXPECT_DOUBLE_EQ(f.centroid.x, 0.5);
    EXPECT_DOUBLE_EQ(f.centroid.y, 0.5);
    EXPECT_EQ(f.azimuth, 0.0);
    EXPECT_EQ(f.along, 0.0);
    EXPECT_EQ(f.across, 0.0);
}

TEST(BestFitPlane, SlopesAlongAndAcross) {
    const std::vector<V> plane{V(0, 0, 0), V(10, 0, 1), V(0, 10, 0), V(10, 10, 1)};
    struct Case {
        double given;
        bool automatic;
        double azimuth;
        double along;
        double across;
    };
    // The plane rises 1 in 10 to the North. Looking East, across points to the right, which is
    // South, hence -10. The automatic azimuth looks downhill, so it is 180 with a slope of -10
    // along.
    for (const Case& c : {Case{0.0, false, 0.0, 10.0, 0.0}, Case{90.0, false, 90.0, 0.0, -10.0},
                          Case{0.0, true, 180.0, -10.0, 0.0}}) {
        const Fit f = fit(plane, c.given, c.automatic);
        ASSERT_TRUE(f.ok);
        EXPECT_NEAR(f.azimuth, c.azimuth, 1e-12);
        EXPECT_NEAR(f.along, c.along, 1e-12);
        EXPECT_NEAR(f.across, c.across, 1e-12);
    }
}

TEST(BestFitPlane, MatchesTheLeastSquaresRegressionAtAnyScale) {
    test::Random random(115);
    for (int trial = 0; trial < 60; ++trial) {
        const int count = random.integer(4, 300);
        const double gx = random.uniform(-0.2, 0.2);
        const double gy = random.uniform(-0.2, 0.2);
        std::vector<V> points;
        std::vector<V> small;
        Eigen::MatrixXd design(count, 3);
        Eigen::VectorXd heights(count);
        for (int i = 0; i < count; ++i) {
            // Drawing the coordinates in separate statements fixes their order; the order in which
            // function arguments are evaluated is unspecified, so draws inside one call could
            // differ between compilers.
            const double x = random.uniform(-20.0, 20.0);
            const double y = random.uniform(-20.0, 20.0);
            const double z = gx * x + gy * y + random.normal(0.01);
            points.emplace_back(test::kGridNorth + x, test::kGridEast + y, 100.0 + z);
            // The same figure shrunk to at most 15 mm from its centre. Uniform scaling leaves the
            // gradients and thus the normal unchanged, so a limit based on absolute size would
            // fail here.
            small.emplace_back(x * 0.00075, y * 0.00075, z * 0.00075);
            design.row(i) << 1.0, x, y;
            heights(i) = z;
        }
        // The columns are 1, x and y, so entries 1 and 2 are the gradients. The regression
        // minimises height residuals; a fit minimising distances square to the plane would differ
        // by far more than 1e-11 with this noise.
        const Eigen::Vector3d solution = design.colPivHouseholderQr().solve(heights);
        const Fit f = fit(points, 0.0, false);
        ASSERT_TRUE(f.ok);
        // At the azimuth 0 the slope along is the gradient in x, across in y.
        EXPECT_NEAR(f.along / 100.0, solution(1), 1e-11);
        EXPECT_NEAR(f.across / 100.0, solution(2), 1e-11);
        const Fit g = fit(small, 0.0, false);
        ASSERT_TRUE(g.ok) << trial;
        EXPECT_NEAR(g.normal.x, f.normal.x, 1e-9);
        EXPECT_NEAR(g.normal.y, f.normal.y, 1e-9);
        EXPECT_NEAR(g.normal.z, f.normal.z, 1e-9);
    }
}

TEST(BestFitPlane, TinyTrianglesStillHaveANormal) {
    // The third point is only 1 mm off the line through the other two, which is still enough for a
    // plane.
    const Fit f = fit({V(0, 0, 0), V(1, 0, 0), V(0.5, 0.001, 0)}, 0.0, false);
    ASSERT_TRUE(f.ok);
    EXPECT_NEAR(f.normal.z, 1.0, 1e-12);
    EXPECT_NEAR(f.along, 0.0, 1e-9);
    // A square of 3 cm with one corner raised by 0.3 mm is not quite flat, yet must give finite
    // slopes and a unit normal.
    const Fit g =
        fit({V(0, 0, 0), V(0.03, 0, 0), V(0, 0.03, 0), V(0.03, 0.03, 0.0003)}, 0.0, false);
    ASSERT_TRUE(g.ok);
    EXPECT_TRUE(std::isfinite(g.along));
    EXPECT_NEAR(g.normal.length(), 1.0, 1e-12);
}

TEST(BestFitPlane, PointsOnALineSpanNoPlane) {
    // The last point misses the line by about 0.04 mm, which still counts as lying on it.
    Fit f = fit({V(0, 0, 0), V(1, 1, 1), V(2, 2, 2.00005)}, 0.0, false);
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.azimuth, -1.0);
    EXPECT_FALSE(fit({V(0, 0, 0), V(1, 1, 1)}, 0.0, false).ok);
    EXPECT_FALSE(fit({}, 0.0, false).ok);
    // Points that coincide, or nearly do, span no plane even though there are three of them.
    EXPECT_FALSE(fit({V(5, 5, 5), V(5, 5, 5), V(5, 5, 5.00005)}, 0.0, false).ok);
    // With the first two points equal the line test passes them, but the scatter is flat.
    test::Random random(116);
    for (int trial = 0; trial < 100; ++trial) {
        const double startNorth = test::kGridNorth + random.uniform(-100, 100);
        const double startEast = test::kGridEast + random.uniform(-100, 100);
        const double startHeight = random.uniform(0, 100);
        const V start(startNorth, startEast, startHeight);
        const double stepNorth = random.uniform(-1, 1);
        const double stepEast = random.uniform(-1, 1);
        const double stepHeight = random.uniform(-1, 1);
        const V step(stepNorth, stepEast, stepHeight);
        EXPECT_FALSE(
            fit({start, start, start + step, start + step * 2.0, start + step * 5.0}, 0.0, false)
                .ok)
            << trial;
    }
}

TEST(BestFitPlane, VerticalPlaneSucceedsWithoutFiniteSlopes) {
    const Fit f = fit({V(0, 0, 0), V(0, 10, 0), V(0, 0, 10), V(0, 10, 10)}, 0.0, false);
    ASSERT_TRUE(f.ok);
    // A vertical plane has no upper side to fix the sign of the normal, so only its size is
    // compared.
    EXPECT_DOUBLE_EQ(std::abs(f.normal.x), 1.0);
    // Success does not promise usable slopes: callers have to check that they are finite.
    EXPECT_FALSE(std::isfinite(f.along));
}

} // namespace
} // namespace zem_math
