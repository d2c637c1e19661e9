/*
 * Checks the curvature drop, the local frames at a latitude and longitude, the row-order 3x3
 * helpers and the covariance built from an ellipse. The frame axes are derived again from sines
 * and cosines, and Eigen does the matrix algebra for comparison.
 */
#include <zemmath/foundation/matrix/earth_frames.h>
#include <zemmath/foundation/scalar/constants.h>

#include <Eigen/Dense>
#include <gtest/gtest.h>

namespace zem_math {
namespace {

/// A row-order array of nine doubles.
Eigen::Matrix3d rows(const double values[9]) {
    // Eigen stores columns first by default, so without RowMajor the array would be read
    // transposed. Returning by value copies the entries, so the result does not depend on the
    // caller's array.
    return Eigen::Map<const Eigen::Matrix<double, 3, 3, Eigen::RowMajor>>(values);
}

TEST(EarthFrames, CurvatureDrop) {
    EXPECT_NEAR(EarthCurvatureDrop(1000.0), 0.0784806, 1e-7);
    // The offsets 600 and 800 make a horizontal distance of exactly 1000.
    EXPECT_DOUBLE_EQ(EarthCurvatureDropXY(TVector2(600.0, 800.0)), EarthCurvatureDrop(1000.0));
}

TEST(EarthFrames, LocalFramesHoldTheLocalAxes) {
    const double lat = 47.3;
    const double lon = -8.6; // the same frame as at 351.4
    double R[9];
    double E[9];
    double R2[9];
    RotationMatrixFromAngles(R, lat, lon);
    RotationMatrixFromAngles(R2, lat, lon + 360.0);
    LocalFrameFromLatLon(E, lat, lon);
    const Eigen::Matrix3d north_east_up = rows(R);
    EXPECT_LT((north_east_up - rows(R2)).cwiseAbs().maxCoeff(), 1e-15);
    const double phi = lat * kRadiansPerDegree;
    const double lambda = lon * kRadiansPerDegree;
    const Eigen::Vector3d up(std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda),
                             std::sin(phi));
    // The columns are the local axes in earth-centred coordinates, with up last, so the matrix
    // takes local vectors to earth-centred ones.
    EXPECT_LT((north_east_up.col(2) - up).norm(), 1e-15);
    EXPECT_GT(north_east_up.col(0).z(), 0.0) << "north climbs towards the pole";
    EXPECT_NEAR(north_east_up.determinant(), -1.0, 1e-15) << "north, east, up is left-handed";
    // The second function gives the same axes with the first two columns exchanged: east, north,
    // up. Mixing the two up swaps the horizontal components.
    EXPECT_EQ(rows(E).col(0), north_east_up.col(1));
    EXPECT_EQ(rows(E).col(1), north_east_up.col(0));
    EXPECT_EQ(rows(E).col(2), north_east_up.col(2));
}

TEST(EarthFrames, TransposeAndProductInRowOrder) {
    const double A[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    const double B[9] = {2, 0, 1, -1, 3, 0, 0, 1, 4};
    double P[9];
    double T[9];
    MultiplyMatrix3x3(A, B, P);
    TransposeMatrix3x3(A, T);
    EXPECT_EQ(rows(P), rows(A) * rows(B));
    EXPECT_EQ(rows(T), rows(A).transpose());
}

TEST(EarthFrames, CovarianceTurnsBackIntoTheEllipse) {
    const double lat = -33.9;
    const double lon = 151.2;
    const double sh = 0.02;
    const double sv = 0.05;
    double packed[6];
    CovarianceFromEllipse(lat, lon, sh, sv, packed);
    Eigen::Matrix3d V;
    V << packed[0], packed[1], packed[3], packed[1], packed[2], packed[4], packed[3], packed[4],
        packed[5];
    double R[9];
    RotationMatrixFromAngles(R, lat, lon);
    // Since R takes local to earth-centred, its transpose on the left and R on the right bring the
    // covariance back to local axes. The result must be diagonal, with 0.02 squared over 2 = 2e-4
    // for each horizontal axis and 2.5e-3 for the vertical.
    const Eigen::Matrix3d local = rows(R).transpose() * V * rows(R);
    const Eigen::Vector3d diagonal(sh * sh / 2, sh * sh / 2, sv * sv);
    EXPECT_LT((local - Eigen::Matrix3d(diagonal.asDiagonal())).cwiseAbs().maxCoeff(), 1e-18);
}

} // namespace
} // namespace zem_math
