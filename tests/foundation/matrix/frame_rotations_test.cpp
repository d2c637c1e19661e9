/*
 * The tests check three rotation builders against Eigen, which supplies reference values and the
 * orthogonality and determinant checks. RotationFromTwoAngles and FrameAlongVector are read row by
 * row, while FrameFromDirection is read by its third column. The last test feeds one angle pair to
 * two of the builders, so their axis conventions must agree.
 */
#include <zemmath/foundation/matrix/frame_rotations.h>
#include <zemmath/foundation/scalar/constants.h>

#include <Eigen/Dense>
#include <gtest/gtest.h>

namespace zem_math {
namespace {

Eigen::Matrix3d toEigen(const TMatrix3x3& M) {
    return Eigen::Map<const Eigen::Matrix3d>(M.values);
}

TEST(RotationFromTwoAngles, LocalAxesAsRows) {
    // At latitude -kHalfPi and longitude 0 the up axis is (0, 0, -1), which gives the -1 in the
    // third row. The tolerance absorbs the cosine of a rounded half pi, which is tiny but not 0.
    EXPECT_LT((toEigen(RotationFromTwoAngles({-kHalfPi, 0.0})) -
               Eigen::Vector3d(1, 1, -1).asDiagonal().toDenseMatrix())
                  .cwiseAbs()
                  .maxCoeff(),
              1e-16);
    const double lat = 0.83;
    const double lon = -1.9;
    const Eigen::Matrix3d R = toEigen(RotationFromTwoAngles({lat, lon}));
    EXPECT_LT((R * R.transpose() - Eigen::Matrix3d::Identity()).cwiseAbs().maxCoeff(), 1e-15);
    const Eigen::Vector3d up(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon),
                             std::sin(lat));
    EXPECT_LT((R * up - Eigen::Vector3d(0, 0, 1)).norm(), 1e-15) << "up maps onto the third axis";
    // A tolerance of 0.0 demands an exact zero, not a small rounding residue.
    EXPECT_NEAR(R.row(1).z(), 0.0, 0.0) << "east is horizontal";
    EXPECT_NEAR(R.determinant(), -1.0, 1e-15) << "north, east, up is left-handed";
}

TEST(FrameFromDirection, ThirdColumnAlongTheVector) {
    EXPECT_LT((toEigen(FrameFromDirection({1, 0, 0})) -
               (Eigen::Matrix3d() << 0, 0, 1, 0, 1, 0, 1, 0, 0).finished())
                  .cwiseAbs()
                  .maxCoeff(),
              1e-16);
    const Eigen::Vector3d v(3.0, -4.0, 2.0);
    // The input has length sqrt(29), so the builder must normalise it itself.
    const Eigen::Matrix3d F = toEigen(FrameFromDirection({v.x(), v.y(), v.z()}));
    EXPECT_LT((F.col(2) - v.normalized()).norm(), 1e-15);
    EXPECT_LT((F.transpose() * F - Eigen::Matrix3d::Identity()).cwiseAbs().maxCoeff(), 1e-15);
}

TEST(FrameAlongVector, FirstRowAlongTheVectorAndLeftHanded) {
    const Eigen::Vector3d v(1200.0, -350.0, 80.0);
    const TVector2 angles(0.9, 0.2);
    const Eigen::Matrix3d F = toEigen(FrameAlongVector({v.x(), v.y(), v.z()}, angles));
    EXPECT_LT((F.row(0).transpose() - v.normalized()).norm(), 1e-15);
    EXPECT_LT((F * F.transpose() - Eigen::Matrix3d::Identity()).cwiseAbs().maxCoeff(), 1e-15);
    EXPECT_NEAR(F.determinant(), -1.0, 1e-15);
    // The second row is horizontal in the local frame of the angles.
    const Eigen::Matrix3d local = toEigen(RotationFromTwoAngles(angles));
    // Multiplying by local turns the row into north, east and up components, so z is its upward
    // part.
    EXPECT_NEAR((local * F.row(1).transpose()).z(), 0.0, 1e-15);
}

} // namespace
} // namespace zem_math
