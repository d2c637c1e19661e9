/*
 * Verifies the reduction of distances between the ellipsoid and the ground, and the conversion of
 * geographic positions to earth-centred coordinates and chords. Ground and ellipsoid lengths
 * differ by the ratio (radius + height) / radius with the Gaussian mean radius at the latitude,
 * and the two directions are run as a round trip. Latitudes and longitudes are in degrees, and the
 * comparison with GeographicLib is compiled only when that library is available.
 */
#include <zemmath/cogo/reductions/ground_distance.h>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geocentric.hpp>
#endif
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kA = 6378137.0;
constexpr double kInverseF = 298.257223563;

TEST(GroundDistance, GroundAndEllipsoidAreInverse) {
    const double radius = GaussianMeanRadius(kA, kInverseF, 47.0);
    double ground = 0.0;
    ASSERT_TRUE(GetGroundDistance(1000.0, 600.0, kA, kInverseF, 47.0, ground));
    EXPECT_DOUBLE_EQ(ground, (radius + 600.0) / radius * 1000.0);
    double back = 0.0;
    ASSERT_TRUE(GetGeodeticDistance(ground, 600.0, kA, kInverseF, 47.0, back));
    EXPECT_NEAR(back, 1000.0, 1e-9);

    // With two ends, both the heights and the radii are averaged: 500 and 700 give 600, and the
    // radii at 47 and 48 degrees give their mean.
    const double meanRadius =
        (GaussianMeanRadius(kA, kInverseF, 47.0) + GaussianMeanRadius(kA, kInverseF, 48.0)) * 0.5;
    ASSERT_TRUE(GetGroundDistanceMean(1000.0, 500.0, 700.0, kA, kInverseF, 47.0, 48.0, ground));
    EXPECT_DOUBLE_EQ(ground, (600.0 + meanRadius) / meanRadius * 1000.0);
    ASSERT_TRUE(GetGeodeticDistanceMean(ground, 500.0, 700.0, kA, kInverseF, 47.0, 48.0, back));
    EXPECT_NEAR(back, 1000.0, 1e-9);

    double untouched = -1.0;
    // A semi-axis of zero gives no usable radius, so the four functions refuse it and do not write
    // the result.
    EXPECT_FALSE(GetGroundDistance(1000.0, 0.0, 0.0, kInverseF, 47.0, untouched));
    EXPECT_FALSE(GetGeodeticDistance(1000.0, 0.0, 0.0, kInverseF, 47.0, untouched));
    EXPECT_FALSE(GetGroundDistanceMean(1000.0, 0.0, 0.0, 0.0, kInverseF, 47.0, 48.0, untouched));
    EXPECT_FALSE(GetGeodeticDistanceMean(1000.0, 0.0, 0.0, 0.0, kInverseF, 47.0, 48.0, untouched));
    EXPECT_EQ(untouched, -1.0);
}

TEST(GroundDistance, EarthCentredCoordinatesAndChords) {
    double xyz[3] = {0.0, 0.0, 0.0};
    const double origin[3] = {0.0, 0.0, 0.0};
    // Unlike the distance functions, this one accepts zero ellipsoid parameters and then uses a
    // semi-axis of 6378137. At latitude and longitude 0 the whole of it falls on the first axis.
    geodeticToEcef(0.0, 0.0, xyz, origin);
    EXPECT_EQ(xyz[0], 6378137.0);
    EXPECT_EQ(xyz[1], 0.0);
    EXPECT_EQ(xyz[2], 0.0);
#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
    const double point[3] = {47.5, -122.3, 85.0};
    geodeticToEcef(kA, kInverseF, xyz, point);
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    GeographicLib::Geocentric::WGS84().Forward(point[0], point[1], point[2], x, y, z);
    EXPECT_NEAR(xyz[0], x, 1e-8);
    EXPECT_NEAR(xyz[1], y, 1e-8);
    EXPECT_NEAR(xyz[2], z, 1e-8);
#endif
    // From the equator to the pole, straight through the earth.
    const double pole[3] = {90.0, 0.0, 0.0};
    double distance = -1.0;
    ASSERT_TRUE(getObservationDistance3D(kA, kInverseF, origin, pole, distance));
    // The pole lies at the semi-minor axis b from the centre, so the chord is the hypotenuse over
    // a and b, about 9005 km.
    const double b = kA * (1.0 - 1.0 / kInverseF);
    EXPECT_NEAR(distance, std::hypot(kA, b), 1e-6);
    distance = -1.0;
    EXPECT_FALSE(getObservationDistance3D(kA, kInverseF, origin, nullptr, distance));
    EXPECT_EQ(distance, -1.0);
}

} // namespace
} // namespace zem_math
