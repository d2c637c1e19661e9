/*
 * Checks the symmetric 3x3 covariance against Eigen, which computes the expected inverse, products
 * and rotations from the full matrix. Results that are exact in doubles are compared for equality,
 * the others within a small tolerance. The rotation test also ties the class to the ellipse
 * function, which must give the same earth-centred covariance.
 */
#include <zemmath/foundation/matrix/cartesian_covariance3.h>
#include <zemmath/foundation/matrix/earth_frames.h>

#include <tests/foundation/matrix/eigen_oracle.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::makeCovariance;
using test::toEigen;

// The arguments are the three diagonal entries followed by xy, xz and yz, not a row-by-row
// listing.
const TCartesianCovariance3 kCovariance = makeCovariance(4e-4, 9e-4, 2.5e-3, 1e-4, -2e-4, 3e-4);

TEST(TCartesianCovariance3, InverseAgainstEigenAndItsSingularLimit) {
    TCartesianCovariance3 inverse;
    ASSERT_TRUE(kCovariance.getInverse(inverse));
    const Eigen::Matrix3d expected = toEigen(kCovariance).inverse();
    EXPECT_LT((toEigen(inverse) - expected).norm(), 1e-12 * expected.norm());

    // The determinant is 1e-41 here and the inverse is refused; at 1e-39 below it is accepted, so
    // the limit lies between them. On refusal the output must keep its old values.
    const TCartesianCovariance3 nearlySingular = makeCovariance(1e-41, 1.0, 1.0, 0.0, 0.0, 0.0);
    TCartesianCovariance3 untouched = makeCovariance(1, 2, 3, 4, 5, 6);
    EXPECT_FALSE(nearlySingular.getInverse(untouched));
    EXPECT_EQ(toEigen(untouched), toEigen(makeCovariance(1, 2, 3, 4, 5, 6)));
    EXPECT_TRUE(makeCovariance(1e-39, 1.0, 1.0, 0.0, 0.0, 0.0).getInverse(untouched));
}

TEST(TCartesianCovariance3, ArithmeticAndProductWithAPoint) {
    const TCartesianCovariance3 twice = kCovariance + kCovariance;
    EXPECT_EQ(toEigen(twice), 2.0 * toEigen(kCovariance));
    EXPECT_EQ(toEigen(twice - kCovariance), toEigen(kCovariance));
    // Scaling by a power of two changes only the exponent, so the round trip is exact and equality
    // can be required.
    EXPECT_EQ(toEigen(kCovariance * 4.0 / 4.0), toEigen(kCovariance));

    const TCoord3 p(1.0, -2.0, 3.0, TCoord3::kMaskNone);
    // The first component is 1 * 1 + 4 * (-2) + 5 * 3 = 8, and the whole product is (8, 18, 2).
    // Its mask is full although the point's own mask is empty.
    const TCoord3 product = makeCovariance(1, 2, 3, 4, 5, 6) * p;
    const Eigen::Vector3d expected =
        toEigen(makeCovariance(1, 2, 3, 4, 5, 6)) * Eigen::Vector3d(1, -2, 3);
    EXPECT_EQ(Eigen::Vector3d(product.x, product.y, product.z), expected);
    EXPECT_EQ(product.mask, TCoord3::kMaskAll);
}

TEST(TCartesianCovariance3, RotationsBetweenLocalAndEarthCentred) {
    const double lat = 51.4;
    const double lon = -2.6;
    // A horizontal and vertical precision in the local frame is what the ellipse function turns
    // into an earth-centred covariance.
    const double sh = 0.01;
    const double sv = 0.03;
    // The horizontal variance is shared equally by the two axes: 0.01 squared over 2 is 5e-5 each,
    // against 9e-4 for the vertical.
    TCartesianCovariance3 local = makeCovariance(sh * sh / 2, sh * sh / 2, sv * sv, 0.0, 0.0, 0.0);
    local.rotate(lat, lon);
    double packed[6];
    CovarianceFromEllipse(lat, lon, sh, sv, packed);
    Eigen::Matrix3d expected;
    // The packed order is the upper triangle column by column: xx, xy, yy, xz, yz, zz. Index 2 is
    // therefore yy and not xz.
    expected << packed[0], packed[1], packed[3], packed[1], packed[2], packed[4], packed[3],
        packed[4], packed[5];
    EXPECT_LT((toEigen(local) - expected).cwiseAbs().maxCoeff(), 1e-19);

    TCartesianCovariance3 roundTrip = kCovariance;
    roundTrip.rotate(lat, lon);
    roundTrip.rotateBack(lat, lon);
    EXPECT_LT((toEigen(roundTrip) - toEigen(kCovariance)).cwiseAbs().maxCoeff(), 1e-18);

    // This matrix is not orthogonal, so the test covers R * C * R^T in general. Small integers
    // keep each product exact.
    const double R[9] = {1, 2, 0, -1, 3, 1, 2, 0, 1};
    TCartesianCovariance3 turned = makeCovariance(1, 2, 3, 4, 5, 6);
    turned.congruence(R);
    const Eigen::Matrix3d Rm = Eigen::Map<const Eigen::Matrix<double, 3, 3, Eigen::RowMajor>>(R);
    EXPECT_EQ(toEigen(turned), Rm * toEigen(makeCovariance(1, 2, 3, 4, 5, 6)) * Rm.transpose());
}

} // namespace
} // namespace zem_math
