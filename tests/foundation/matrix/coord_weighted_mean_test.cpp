/*
 * Checks a mean of points weighted by their inverse covariances. Each added point contributes to
 * an information matrix and a weighted sum, and the mean is solved from the two on request. Small
 * cases are worked by hand, and a random case is recomputed with Eigen.
 */
#include <zemmath/foundation/matrix/coord_weighted_mean.h>

#include <tests/foundation/matrix/eigen_oracle.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::makeCovariance;
using test::toEigen;

TEST(TCoordWeightedMean, EmptySingleAndEqualWeights) {
    TCoordWeightedMean mean;
    TCoord3 out(1.0, 2.0, 3.0);
    // With no points there is no mean, and the output must keep the values it had.
    EXPECT_FALSE(mean.getMean(out));
    EXPECT_EQ(out, TCoord3(1.0, 2.0, 3.0));

    const TCartesianCovariance3 covariance = makeCovariance(1e-4, 2e-4, 4e-4, 1e-5, 0.0, -2e-5);
    mean.add(TCoord3(5400000.120, 500000.450, 101.2), covariance);
    ASSERT_TRUE(mean.getMean(out));
    EXPECT_EQ(out, TCoord3(5400000.120, 500000.450, 101.2));

    // Equal covariances cancel out, leaving the plain average: z is (101.2 + 101.6) / 2 = 101.4.
    mean.add(TCoord3(5400000.140, 500000.410, 101.6), covariance);
    ASSERT_TRUE(mean.getMean(out));
    EXPECT_NEAR(out.x, 5400000.130, 1e-9);
    EXPECT_NEAR(out.y, 500000.430, 1e-9);
    EXPECT_NEAR(out.z, 101.4, 1e-12);
}

TEST(TCoordWeightedMean, InverseCovarianceWeightsAtGrid) {
    test::Random random(81);
    TCoordWeightedMean mean;
    Eigen::Matrix3d information = Eigen::Matrix3d::Zero();
    Eigen::Vector3d weighted = Eigen::Vector3d::Zero();
    // The expected sum runs over offsets of a few centimetres and adds the origin last.
    // Neighbouring doubles near 5400000 are about 9e-10 apart, so weighting full coordinates would
    // lose digits, and the 1e-9 tolerance is about one such step.
    const Eigen::Vector3d origin(5400000.0, 500000.0, 100.0);
    for (int i = 0; i < 6; ++i) {
        Eigen::Vector3d offset;
        for (int k = 0; k < 3; ++k) {
            offset(k) = random.uniform(-0.05, 0.05);
        }
        const Eigen::Matrix3d Q = test::randomOrthogonal(random, 3);
        Eigen::Vector3d sigmas2;
        for (int k = 0; k < 3; ++k) {
            sigmas2(k) = random.uniform(1e-6, 1e-4);
        }
        // Positive variances on orthogonal axes make this positive definite, so its inverse
        // exists, with correlations between the axes.
        const Eigen::Matrix3d C = Q * sigmas2.asDiagonal() * Q.transpose();
        const TCartesianCovariance3 covariance =
            makeCovariance(C(0, 0), C(1, 1), C(2, 2), C(0, 1), C(0, 2), C(1, 2));
        const Eigen::Vector3d p = origin + offset;
        mean.add(TCoord3(p.x(), p.y(), p.z()), covariance);
        information += C.inverse();
        weighted += C.inverse() * offset;
    }
    // A point with a singular covariance adds no weight.
    mean.add(TCoord3(5400100.0, 500100.0, 0.0), TCartesianCovariance3());
    // The last point is left out of this sum. It lies 100 m away in x and y, so even a slight
    // weight would show.
    const Eigen::Vector3d expected = origin + information.inverse() * weighted;
    TCoord3 out;
    ASSERT_TRUE(mean.getMean(out));
    EXPECT_NEAR(out.x, expected.x(), 1e-9);
    EXPECT_NEAR(out.y, expected.y(), 1e-9);
    EXPECT_NEAR(out.z, expected.z(), 1e-10);
    EXPECT_LT((toEigen(mean.information) - information).norm(), 1e-9 * information.norm());
}

} // namespace
} // namespace zem_math
