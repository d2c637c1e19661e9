/*
 * Checks the iteration that fits a nonlinear model supplied by the caller, and the matrix
 * inversion by LU. A model provides a first estimate, Jacobian, residuals and weights; fit applies
 * corrections until they are within the tolerances or the step limit is reached. ConstantStep
 * makes the correction known in advance, so both outcomes can be provoked. The result vector is
 * written on success, while the model keeps its own parameters.
 */
#include <zemmath/areas/fits/nonlinear_model.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

/// A host model of one parameter whose every step asks for the same correction `step`, with
/// weights 2 on two observations: it never converges unless `step` is within the tolerance.
class ConstantStep : public TNonlinearModel {
public:
    explicit ConstantStep(double newStep) : step(newStep) {}
    TModelMatrix getJacobian() const override {
        // With a Jacobian of ones and weights of 2, the normal equation is 4 * correction = 4 *
        // step, so the correction equals step and the weights cancel.
        return boost::numeric::ublas::scalar_matrix<double>(2, 1, 1.0);
    }
    TModelMatrix getResiduals() const override {
        return boost::numeric::ublas::scalar_matrix<double>(2, 1, step);
    }
    TModelMatrix getWeightMatrix() const override {
        weightsAsked = true;
        return boost::numeric::ublas::identity_matrix<double>(2) * 2.0;
    }
    int computeInitialEstimate() override {
        setEstimate({10.0});
        return kSuccess;
    }
    double step;
    // Mutable because the const getWeightMatrix sets it; it proves that the fit asked for the
    // weights, which the result cannot show.
    mutable bool weightsAsked = false;
};

TEST(TNonlinearModel, HostModelsAreWeighedAndStepsAreBounded) {
    ConstantStep converging(0.0);
    std::vector<double> result = {-1.0};
    EXPECT_EQ(TNonlinearModel::fit(result, converging), TNonlinearModel::kInconsistentSizes)
        << "no tolerances";
    EXPECT_EQ(result, std::vector<double>{-1.0});
    // setParameters takes the tolerances, one for each parameter, not parameter values. Without
    // them the sizes do not match.
    converging.setParameters({0.001});
    ASSERT_EQ(TNonlinearModel::fit(result, converging), TNonlinearModel::kSuccess);
    EXPECT_EQ(result, std::vector<double>{10.0});
    EXPECT_TRUE(converging.weightsAsked);

    ConstantStep wandering(1.0);
    wandering.setParameters({0.001});
    result = {-1.0};
    EXPECT_EQ(TNonlinearModel::fit(result, wandering), TNonlinearModel::kNoConvergence);
    EXPECT_EQ(result, std::vector<double>{-1.0});
    std::vector<double> last;
    ASSERT_EQ(wandering.getParameters(last), TNonlinearModel::kSuccess);
    // Starting from 10, a step of 1 is added kMostSteps times. The caller's result stays at -1,
    // but the model can still be asked for the last values.
    EXPECT_EQ(last[0], 10.0 + TNonlinearModel::kMostSteps);

    // A NaN correction ends the fit as not converged, before any correction has been applied.
    ConstantStep broken(std::numeric_limits<double>::quiet_NaN());
    broken.setParameters({0.001});
    EXPECT_EQ(TNonlinearModel::fit(result, broken), TNonlinearModel::kNoConvergence);
    EXPECT_EQ(broken.getParameters(last), TNonlinearModel::kNotInitialised)
        << "the NaN step was not applied";
}

TEST(TNonlinearModel, CorrectionsNeedAnEstimateAndTheRightLength) {
    ConstantStep model(0.0);
    std::vector<double> out = {5.0};
    EXPECT_EQ(model.getParameters(out), TNonlinearModel::kNotInitialised);
    EXPECT_EQ(model.correctParameters({1.0}), TNonlinearModel::kNotInitialised);
    EXPECT_FALSE(model.isConverged());
    model.setParameters({0.5});
    ASSERT_EQ(model.computeInitialEstimate(), TNonlinearModel::kSuccess);
    EXPECT_EQ(model.correctParameters({1.0, 2.0}), TNonlinearModel::kInconsistentSizes);
    // An estimate alone is not handed out; a correction must have been applied first. The estimate
    // of 10 survives the wrong-length attempt, as the next correction brings it to 10.25.
    EXPECT_EQ(model.getParameters(out), TNonlinearModel::kNotInitialised);
    ASSERT_EQ(model.correctParameters({0.25}), TNonlinearModel::kSuccess);
    EXPECT_TRUE(model.isConverged());
    ASSERT_EQ(model.getParameters(out), TNonlinearModel::kSuccess);
    EXPECT_EQ(out[0], 10.25);
    // Convergence goes by the size of the latest correction: 0.75 exceeds the tolerance of 0.5,
    // although the value is now 9.5, just 0.5 from the estimate.
    EXPECT_EQ(model.correctParameters({-0.75}), TNonlinearModel::kSuccess);
    EXPECT_FALSE(model.isConverged());
}

TEST(invertMatrixLU, InvertsWithPivotingAndRefusesSingularMatrices) {
    TModelMatrix a(3, 3);
    const double values[3][3] = {{0, 2, 1}, {1, 1, 0}, {3, 0, 4}}; // needs a row exchange
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            a(i, j) = values[i][j];
        }
    }
    TModelMatrix inverse(3, 3);
    ASSERT_TRUE(invertMatrixLU(inverse, a));
    // Multiplying by a afterwards also relies on the inversion leaving its input unchanged.
    const TModelMatrix product = boost::numeric::ublas::prod(a, inverse);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(product(i, j), i == j ? 1.0 : 0.0, 1e-15);
        }
    }
    TModelMatrix zeroRow = a;
    // A row of zeros makes the matrix singular, so no row exchange can supply a pivot.
    zeroRow(1, 0) = zeroRow(1, 1) = zeroRow(1, 2) = 0.0;
    TModelMatrix kept = boost::numeric::ublas::scalar_matrix<double>(3, 3, 7.0);
    EXPECT_FALSE(invertMatrixLU(kept, zeroRow));
    EXPECT_EQ(kept(2, 1), 7.0);
    TModelMatrix oblong(2, 3);
    EXPECT_FALSE(invertMatrixLU(kept, oblong));
}

} // namespace
} // namespace zem_math
