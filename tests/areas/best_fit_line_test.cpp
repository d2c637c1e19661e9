#include <zemmath/areas/fits/best_fit_line.h>
#include <zemmath/areas/fits/nonlinear_model.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

namespace ublas = boost::numeric::ublas;

// One normal-equation solution on the line model gives the regression of North on East.
TEST(TBestFitLine, OneSolutionGivesTheRegressionLine) {
    TBestFitLine model({{1, 0}, {3, 1}, {5, 2}, {7.5, 3}});
    const TModelMatrix j = model.getJacobian();
    const TModelMatrix w = model.getWeightMatrix();
    const TModelMatrix a = ublas::prod(ublas::trans(j), w);
    const TModelMatrix n = ublas::prod(a, j);
    TModelMatrix inverse(2, 2);
    ASSERT_TRUE(invertMatrixLU(inverse, n));
    const TModelMatrix x = ublas::prod(inverse, TModelMatrix(ublas::prod(a, model.getResiduals())));
    // Least squares of (0, 1), (1, 3), (2, 5), (3, 7.5): slope 2.15, intercept 0.9.
    EXPECT_NEAR(x(0, 0), 2.15, 1e-12);
    EXPECT_NEAR(x(1, 0), 0.9, 1e-12);
    model.reset();
    EXPECT_EQ(model.getResiduals().size1(), 0u);
}

} // namespace
} // namespace zem_math
