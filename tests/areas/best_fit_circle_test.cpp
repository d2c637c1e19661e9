/*
 * Fits circles to points on arcs with TBestFitCircle and compares each result with a least-squares
 * solution computed independently here. The reference solver starts from the circle the points
 * were drawn about, whereas the model gets only the points and its parameters. The later tests
 * take one model through refusals, resets and a copy, so the order of their calls matters: a reset
 * drops the parameters, and they are set again before the next fit.
 */
#include <zemmath/areas/fits/best_fit_circle.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

namespace zem_math {
namespace {

/// Geometric least squares by Gauss-Newton in coordinates about the first point, from the true
/// circle, to full convergence: (centre north, centre east, radius).
Eigen::Vector3d geometricCircle(const std::vector<C2DPoint>& points, const C2DPoint& centre,
                                double radius) {
    // Working relative to the first point keeps the unknowns small when the coordinates are large,
    // so fewer digits are lost. The list must not be empty.
    const C2DPoint origin = points.front();
    Eigen::Vector3d p(centre.x - origin.x, centre.y - origin.y, radius);
    for (int step = 0; step < 50; ++step) {
        Eigen::MatrixXd j(points.size(), 3);
        Eigen::VectorXd r(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double dx = points[i].x - origin.x - p(0);
            const double dy = points[i].y - origin.y - p(1);
            const double d = std::hypot(dx, dy);
            // The derivatives of d - radius by centre north, centre east and radius. A point 3
            // north and 4 east of the centre gives -0.6, -0.8, -1; a point on the centre would
            // divide by zero.
            j.row(static_cast<Eigen::Index>(i)) << -dx / d, -dy / d, -1.0;
            r(static_cast<Eigen::Index>(i)) = d - p(2);
        }
        // The minus sign comes from solving r + j * step = 0. QR on j itself avoids forming the
        // normal equations, which would square the condition number and hurt most on flat arcs.
        p -= j.colPivHouseholderQr().solve(r);
    }
    return {p(0) + origin.x, p(1) + origin.y, p(2)};
}

// One case of the arc test. The count must be at least 2, because the spacing divides by count -
// 1.
struct Arc {
    double radius;
    double sweepDegrees;
    int count;
    double noise;
    double tolerance;
};

// Arcs at every placement, both senses of the point order; the fit returns 0 within the step
// limit and lands on the geometric optimum. The flat noisy arc is where the mean of consecutive
// triples starts far off.
TEST(TBestFitCircle, FindsTheGeometricLeastSquaresCircle) {
    test::Random random(71151);
    for (const Arc& arc : {Arc{50, 90, 12, 0.0, 1e-7}, Arc{50, 90, 20, 0.005, 1e-7},
                           Arc{500, 10, 50, 0.005, 1e-3}}) {
        for (const test::Placement& placement : test::kPlacements) {
            for (int trial = 0; trial < 5; ++trial) {
                SCOPED_TRACE(placement.name);
                const C2DPoint centre = placement.at<C2DPoint>(30.0, -20.0);
                const double from = random.uniform(0.0, 2.0 * kPi);
                const double sense = random.sign();
                std::list<C2DPoint> observations;
                std::vector<C2DPoint> points;
                for (int i = 0; i < arc.count; ++i) {
                    // Dividing by count - 1 puts a point on both ends of the sweep: 12 points over
                    // 90 degrees lie 90 / 11, about 8.18 degrees, apart.
                    const double azimuth =
                        from + sense * arc.sweepDegrees * kPi / 180.0 * i / (arc.count - 1);
                    const double r = arc.radius + random.normal(arc.noise);
                    points.emplace_back(centre.x + r * std::cos(azimuth),
                                        centre.y + r * std::sin(azimuth));
                    observations.push_back(points.back());
                }
                TBestFitCircle model(observations);
                model.setParameters({0.0005, 0.0005, 0.0005});
                std::vector<double> result;
                ASSERT_EQ(TNonlinearModel::fit(result, model), TNonlinearModel::kSuccess);
                ASSERT_EQ(result.size(), 3u);
                const Eigen::Vector3d best = geometricCircle(points, centre, arc.radius);
                // The model gives east before north and the reference north before east, hence the
                // crossed indices.
                EXPECT_NEAR(result[1], best(0), arc.tolerance) << "centre north";
                EXPECT_NEAR(result[0], best(1), arc.tolerance) << "centre east";
                EXPECT_NEAR(result[2], best(2), arc.tolerance) << "radius";
            }
        }
    }
}

TEST(TBestFitCircle, RefusesTooFewOrCollinearRunsAndCanBeReused) {
    TBestFitCircle model({{0, 0}, {1, 1}});
    model.setParameters({0.001, 0.001, 0.001});
    std::vector<double> result = {9.0};
    EXPECT_EQ(TNonlinearModel::fit(result, model), TNonlinearModel::kTooFewObservations);
    // Three points now, but all on one line, so the code stays the same.
    model.addObservation({2, 2});
    EXPECT_EQ(TNonlinearModel::fit(result, model), TNonlinearModel::kTooFewObservations);
    EXPECT_EQ(result, std::vector<double>{9.0});

    // The first run lies on one axis; the second defines the circle of radius 5 about (0, 0).
    model.reset();
    EXPECT_FALSE(model.isParamsGiven());
    for (const C2DPoint& p : {C2DPoint(-5, 0), C2DPoint(0, 0), C2DPoint(5, 0), C2DPoint(3, 4)}) {
        model.addObservation(p);
    }
    EXPECT_EQ(model.computeInitialEstimate(), TNonlinearModel::kSuccess);
    model.reset();
    for (const C2DPoint& p : {C2DPoint(5, 0), C2DPoint(0, 5), C2DPoint(-5, 0), C2DPoint(0, -5)}) {
        model.addObservation(p);
    }
    model.setParameters({1e-9, 1e-9, 1e-9});
    ASSERT_EQ(TNonlinearModel::fit(result, model), TNonlinearModel::kSuccess);
    EXPECT_NEAR(result[0], 0.0, 1e-12);
    EXPECT_NEAR(result[1], 0.0, 1e-12);
    EXPECT_NEAR(result[2], 5.0, 1e-12);

    // Three sound points, but computeInitialEstimate has not run. Unlike the refused fit above,
    // which kept the 9.0, the refused step empties its output.
    TBestFitCircle fresh({{5, 0}, {0, 5}, {-5, 0}});
    std::vector<double> correction = {1.0};
    EXPECT_EQ(TNonlinearModel::iterate(correction, fresh), TNonlinearModel::kTooFewObservations)
        << "no estimate to step from";
    EXPECT_TRUE(correction.empty());

    // The copy carries the parameters and the four observations, one Jacobian row each.
    const TBestFitCircle copy(model);
    EXPECT_TRUE(copy.isParamsGiven());
    EXPECT_EQ(copy.getJacobian().size1(), 4u);
    EXPECT_EQ(copy.getWeightMatrix()(3, 3), 1.0);
}

// An observation at the centre has no direction from it.
TEST(TBestFitCircle, AnObservationAtTheCentreGivesAFiniteRow) {
    TBestFitCircle model({{5, 0}, {0, 5}, {-5, 0}, {0, -5}, {0, 0}});
    model.setParameters({1e-9, 1e-9, 1e-9});
    ASSERT_EQ(model.computeInitialEstimate(), TNonlinearModel::kSuccess);
    std::vector<double> result;
    ASSERT_EQ(TNonlinearModel::fit(result, model), TNonlinearModel::kSuccess);
    // The residuals about radius 4 are four times 1 and once -4, which sum to zero.
    EXPECT_NEAR(result[2], 4.0, 1e-9) << "the mean of four fives and a zero";
}

} // namespace
} // namespace zem_math
