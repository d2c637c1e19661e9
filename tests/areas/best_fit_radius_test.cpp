/*
 * Checks that TBestFitRadius, which holds the centre fixed and solves for the radius alone,
 * returns the mean distance of its points, and that it refuses to fit without a centre or without
 * points.
 */
#include <zemmath/areas/fits/best_fit_radius.h>

#include <gtest/gtest.h>

#include <vector>

namespace zem_math {
namespace {

TEST(TBestFitRadius, TheMeanDistanceAfterOneStep) {
    // The offsets (3, 4) and (0, 6) from the centre give distances 5 and 6, so the mean is 5.5.
    TBestFitRadius model({{5400003, 500004}, {5400000, 500006}}, {5400000, 500000});
    model.setParameters({0.0005});
    std::vector<double> result;
    ASSERT_EQ(TNonlinearModel::fit(result, model), TNonlinearModel::kSuccess);
    EXPECT_NEAR(result[0], 5.5, 1e-9);

    TBestFitRadius noCentre;
    noCentre.addObservation({1, 1});
    noCentre.setParameters({0.0005});
    EXPECT_EQ(TNonlinearModel::fit(result, noCentre), TNonlinearModel::kTooFewObservations);
    TBestFitRadius noPoints({}, {0, 0});
    noPoints.setParameters({0.0005});
    EXPECT_EQ(TNonlinearModel::fit(result, noPoints), TNonlinearModel::kTooFewObservations);

    model.reset();
    model.addObservation({1, 1});
    model.setParameters({0.0005});
    EXPECT_EQ(TNonlinearModel::fit(result, model), TNonlinearModel::kTooFewObservations)
        << "reset forgets the centre";
    // A centre given afterwards serves a model built empty and one that was reset.
    for (TBestFitRadius* reused : {&noCentre, &model}) {
        // Both models still hold (1, 1) and their parameters from before the refused fit, so only
        // the centre and a second point are added.
        reused->setCentre({-2, 1});
        reused->addObservation({-2, 4});
        std::vector<double> radius;
        ASSERT_EQ(TNonlinearModel::fit(radius, *reused), TNonlinearModel::kSuccess);
        EXPECT_NEAR(radius[0], 3.0, 1e-12) << "the mean of 3 and 3";
    }
}

} // namespace
} // namespace zem_math
