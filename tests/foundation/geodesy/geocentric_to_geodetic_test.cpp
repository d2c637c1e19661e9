/*
 * Checks the derived constants of the ellipsoid and the conversion from geocentric coordinates to
 * latitude, longitude and height. Angles are in radians here, with longitude from 0 up to a full
 * turn. The centre and the polar axis, where longitude has no meaning, have fixed answers;
 * elsewhere the result is compared with GeographicLib when that is available.
 */
#include <zemmath/foundation/geodesy/ellipsoid_constants.h>
#include <zemmath/foundation/geodesy/geocentric_to_geodetic.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/support/earth_samples.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

TEST(EllipsoidConstants, DeriveFromAxisAndEccentricity) {
    const TEllipsoidConstants& wgs84 = GetWgs84Ellipsoid();
    // Repeated calls must return the same object, not equal copies.
    EXPECT_EQ(&wgs84, &GetWgs84Ellipsoid());
    EXPECT_EQ(wgs84.a, 6378137.0);
    EXPECT_EQ(wgs84.e, 0.0818191913305);
    EXPECT_EQ(wgs84.e2, 0.0818191913305 * 0.0818191913305);
    EXPECT_NEAR(wgs84.ep2 * (1.0 - wgs84.e2), wgs84.e2, 1e-18);
    EXPECT_EQ(wgs84.onePlusEp2, 1.0 + wgs84.ep2);
    // The square of c is about 4.1e13, where neighbouring doubles are some 0.008 apart, so 1e-2 is
    // close to the finest possible tolerance.
    EXPECT_NEAR(wgs84.c * wgs84.c * (1.0 - wgs84.e2), wgs84.a * wgs84.a, 1e-2);
    // a^2 / b, where b is within a millimetre of 6,356,752.3142 m.
    EXPECT_NEAR(wgs84.c, 6378137.0 * 6378137.0 / 6356752.3142, 2e-3);
}

TEST(XyzToBlh, CentreAndPolarAxis) {
    const TEllipsoidConstants& wgs84 = GetWgs84Ellipsoid();
    const double polarSemiAxis = wgs84.a * std::sqrt(1.0 - wgs84.e2);
    TGeodeticPosition centre(1.0, 2.0, 3.0);
    // The function fills its first argument and returns a reference to it. At the centre the
    // height is minus the equatorial radius.
    EXPECT_EQ(&xyzToBlh(centre, TVector3(0.0, 0.0, 0.0)), &centre);
    EXPECT_EQ(centre.latitude, 0.0);
    EXPECT_EQ(centre.longitude, 0.0);
    EXPECT_EQ(centre.height, -6378137.0);

    // A point 5e-11 m off the axis counts as lying on it, so its longitude is 0 and not the 90
    // degrees that atan2 would give.
    const TGeodeticPosition north(TVector3(0.0, 5e-11, 6400000.0));
    EXPECT_EQ(north.latitude, kPi / 2.0);
    EXPECT_EQ(north.longitude, 0.0);
    EXPECT_EQ(north.height, 6400000.0 - polarSemiAxis);
    // The constructor with three numbers takes geocentric coordinates, not latitude, longitude and
    // height.
    const TGeodeticPosition south(0.0, 0.0, -6400000.0);
    EXPECT_EQ(south.latitude, -kPi / 2.0);
    EXPECT_EQ(south.height, 6400000.0 - polarSemiAxis);
}

TEST(XyzToBlh, LongitudeLiesInAFullPositiveTurn) {
    const TGeodeticPosition west(TVector3(4e6, -4e6, 3e6));
    // atan2 gives -45 degrees here, and a full turn added makes 315, or 1.75 pi.
    EXPECT_NEAR(west.longitude, 1.75 * kPi, 1e-15);
    const TGeodeticPosition east(TVector3(-4e6, 4e6, 3e6));
    EXPECT_NEAR(east.longitude, 0.75 * kPi, 1e-15);
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB

// The eccentricity 0.0818191913305 is a hair off WGS84, which costs up to 0.3 mm.
TEST(XyzToBlh, AgreesWithAnExactConversion) {
    const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
    test::Random random(31);
    double worst = 0.0;
    for (int i = 0; i < 5000; ++i) {
        const test::EarthSample s = test::drawTerrestrial(random, exact);
        const TGeodeticPosition position(s.x, s.y, s.z);
        ASSERT_GE(position.longitude, 0.0);
        ASSERT_LT(position.longitude, 2.0 * kPi);
        double x2 = 0.0;
        double y2 = 0.0;
        double z2 = 0.0;
        exact.Forward(position.latitude * 180.0 / kPi, position.longitude * 180.0 / kPi,
                      position.height, x2, y2, z2);
        // Converting back with the exact library turns errors in all three results into one
        // distance in metres.
        worst = std::max(worst, std::hypot(x2 - s.x, y2 - s.y, z2 - s.z));
    }
    EXPECT_LT(worst, 3e-4);
}

// Beside the axis the tangent of the latitude is so large that its iteration can take turns
// between two neighbouring values; a few points of this sweep do.
TEST(XyzToBlh, EndsBesideThePolarAxis) {
    const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
    test::Random random(9);
    for (int i = 0; i < 3000; ++i) {
        const test::EarthSample s = test::drawBesidePolarAxis(random, exact);
        const TGeodeticPosition position(s.x, s.y, s.z);
        // 1e-14 radians is less than a tenth of a micrometre on the ground.
        ASSERT_NEAR(position.latitude, s.lat * kPi / 180.0, 1e-14);
        ASSERT_NEAR(position.height, s.height, 3e-4);
    }
}

#endif

} // namespace
} // namespace zem_math
