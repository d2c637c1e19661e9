/*
 * Checks a conversion that runs both ways over the same six reference arguments: with true it
 * fills x, y, z from latitude, longitude and height, with false it does the reverse. Angles are in
 * degrees there, whereas the rotation into north, east and up components takes radians. Fixed
 * points on the equator and the axis are followed by random round trips against GeographicLib,
 * which are built only when that library is available.
 */
#include <zemmath/cogo/geocentric/geodetic_cartesian.h>
#include <zemmath/foundation/scalar/constants.h>

#include "../../support/random.h"

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geocentric.hpp>
#endif
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kA = 6378137.0;
constexpr double kF = 1.0 / 298.257223563;

TEST(GeodeticCartesian, EquatorAndPole) {
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    GeodeticToCartesian(true, kA, kF, latitude, longitude, height, x, y, z);
    EXPECT_DOUBLE_EQ(x, kA);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    // Values that differ from the expected zeros show that the reverse conversion really writes
    // its outputs.
    latitude = longitude = height = 9.0;
    GeodeticToCartesian(false, kA, kF, latitude, longitude, height, x, y, z);
    EXPECT_NEAR(latitude, 0.0, 1e-15);
    EXPECT_EQ(longitude, 0.0);
    EXPECT_NEAR(height, 0.0, 1e-9);

    // On the polar axis the caller's coordinates stay as they are and the longitude is 0.
    x = 0.0;
    y = 0.0;
    // a * (1 - f) is the polar semi-axis, so the point lies 25 m above the pole.
    z = kA * (1.0 - kF) + 25.0;
    GeodeticToCartesian(false, kA, kF, latitude, longitude, height, x, y, z);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(longitude, 0.0);
    EXPECT_NEAR(latitude, 90.0, 1e-13);
    EXPECT_NEAR(height, 25.0, 1e-8);

    // West of Greenwich the longitude comes out in [0, 360).
    latitude = 10.0;
    longitude = -30.0;
    height = 5.0;
    GeodeticToCartesian(true, kA, kF, latitude, longitude, height, x, y, z);
    // Reuses the x, y, z just computed; -30 comes back as -30 + 360 = 330.
    GeodeticToCartesian(false, kA, kF, latitude, longitude, height, x, y, z);
    EXPECT_NEAR(longitude, 330.0, 1e-12);
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
TEST(GeodeticCartesian, RoundTripAgreesWithAnIndependentSolution) {
    const GeographicLib::Geocentric& wgs84 = GeographicLib::Geocentric::WGS84();
    test::Random random(121);
    for (int trial = 0; trial < 2000; ++trial) {
        // The first 40 trials sit exactly on the poles, which random latitudes would hardly ever
        // hit.
        const double latitude =
            trial < 40 ? (trial % 2 == 0 ? 90.0 : -90.0) : random.uniform(-90.0, 90.0);
        const double longitude = random.uniform(-180.0, 180.0);
        const bool nearSurface = trial % 2 == 0;
        // Odd trials draw the logarithm of the height, so that low heights from 10 km are sampled
        // as densely as those towards 40000 km, in proportion to their size.
        const double height = nearSurface
                                  ? random.uniform(-10000.0, 10000.0)
                                  : std::exp(random.uniform(std::log(10000.0), std::log(4e7)));
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        wgs84.Forward(latitude, longitude, height, x, y, z);

        double inLatitude = latitude;
        double inLongitude = longitude;
        double inHeight = height;
        double cx = 0.0;
        double cy = 0.0;
        double cz = 0.0;
        GeodeticToCartesian(true, kA, kF, inLatitude, inLongitude, inHeight, cx, cy, cz);
        // The inputs are passed by reference too and must come through unchanged.
        EXPECT_EQ(inLatitude, latitude);
        EXPECT_NEAR(cx, x, 2e-8);
        EXPECT_NEAR(cy, y, 2e-8);
        EXPECT_NEAR(cz, z, 2e-8);

        double outLatitude = 0.0;
        double outLongitude = 0.0;
        double outHeight = 0.0;
        const double keptX = x;
        GeodeticToCartesian(false, kA, kF, outLatitude, outLongitude, outHeight, x, y, z);
        EXPECT_EQ(x, keptX);
        // In radians, 1e-15 corresponds to about 6 nanometres on the ground.
        EXPECT_NEAR(outLatitude * kRadiansPerDegree, latitude * kRadiansPerDegree, 1e-15);
        EXPECT_NEAR(outHeight, height, nearSurface ? 5e-9 : 3e-8) << latitude << ' ' << height;
        if (std::abs(latitude) < 89.9) {
            // The result lies in [0, 360) but the input in [-180, 180], so the remainder removes
            // whole turns: 330 against -30 gives 0.
            EXPECT_NEAR(std::remainder(outLongitude - longitude, 360.0) * kRadiansPerDegree, 0.0,
                        1e-15);
        }
        EXPECT_GE(outLongitude, 0.0);
        EXPECT_LT(outLongitude, 360.0);
    }
}
#endif

TEST(GeodeticCartesian, LocalComponents) {
    double out[3] = {0.0, 0.0, 0.0};
    const double outward[3] = {1.0, 0.0, 0.0};
    // At latitude 0 and longitude 0 the X axis points straight up, and the Z axis used below
    // points north.
    xyzToNeu(0.0, 0.0, outward, out);
    EXPECT_NEAR(out[0], 0.0, 1e-15);
    EXPECT_NEAR(out[1], 0.0, 1e-15);
    EXPECT_NEAR(out[2], 1.0, 1e-15);
    const double polar[3] = {0.0, 0.0, 1.0};
    xyzToNeu(0.0, 0.0, polar, out);
    EXPECT_NEAR(out[0], 1.0, 1e-15);
    // At latitude 90 and longitude 90 the axis X points south.
    double in[3] = {1.0, 0.0, 0.0};
    // Input and output are the same array, so the function must read all three components before
    // it overwrites them.
    xyzToNeu(kHalfPi, kHalfPi, in, in);
    EXPECT_NEAR(in[0], 0.0, 1e-15);
    EXPECT_NEAR(in[1], -1.0, 1e-15);
    EXPECT_NEAR(in[2], 0.0, 1e-15);
}

} // namespace
} // namespace zem_math
