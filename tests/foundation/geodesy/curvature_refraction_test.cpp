#include <zemmath/foundation/geodesy/curvature_refraction.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kR = 6371000.0;
constexpr double kRadiansPerDegree = 3.141592653589793 / 180.0;

TEST(AngleDistanceWithCurvature, NothingWithoutAFlagOrADistance) {
    double distance = 1000.0;
    double zenith = 87.0;
    angleDistanceWithCurvature(distance, zenith, false, false, 0.14);
    EXPECT_EQ(distance, 1000.0);
    EXPECT_EQ(zenith, 87.0);
    distance = 1e-41;
    angleDistanceWithCurvature(distance, zenith, true, true, 0.14);
    EXPECT_EQ(distance, 1e-41);
    EXPECT_EQ(zenith, 87.0);
}

// On a level sight, curvature alone lifts the far end by h^2/(2R) and draws it in by
// h^2/(2R) * cot Z = 0, so the zenith angle falls by h/(2R) radians to second order.
TEST(AngleDistanceWithCurvature, CurvatureRaisesALevelSight) {
    double distance = 2000.0;
    double zenith = 90.0;
    angleDistanceWithCurvature(distance, zenith, false, true, 0.14);
    EXPECT_LT(zenith, 90.0);
    EXPECT_NEAR(zenith, 90.0 - 2000.0 / (2.0 * kR) / kRadiansPerDegree, 1e-9);
    EXPECT_NEAR(distance, 2000.0, 2000.0 * 1e-7);
}

// Refraction at coefficient k undoes the fraction k of the lift of curvature.
TEST(AngleDistanceWithCurvature, RefractionTakesBackItsShare) {
    const double s = 1500.0;
    const double z = 85.0 * kRadiansPerDegree;
    const double k = 0.14;
    double distance = s;
    double zenith = 85.0;
    angleDistanceWithCurvature(distance, zenith, true, true, k);
    const double c = s * std::sin(z) / (2.0 * kR);
    const double horizontal = s * (std::sin(z) - (2.0 * c - k * c) * std::cos(z));
    const double vertical = s * ((c - k * c) * std::sin(z) + std::cos(z));
    EXPECT_NEAR(distance, std::hypot(horizontal, vertical), 1e-9);
    EXPECT_NEAR(zenith, std::atan2(horizontal, vertical) / kRadiansPerDegree, 1e-12);

    double refractedOnly = s;
    double refractedZenith = 85.0;
    angleDistanceWithCurvature(refractedOnly, refractedZenith, true, false, k);
    EXPECT_GT(refractedZenith, 85.0);
}

} // namespace
} // namespace zem_math
