/*
 * Checks the conversions of `TRefEllipsoid` in both directions for a sphere, for WGS84 and for a
 * second ellipsoid. Exact answers cover the centre and the polar axis, and GeographicLib, where
 * available, covers random positions, including ones close to the axis. An object is built from
 * the semi-major axis and the inverse flattening, and angles go in and come out in radians.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/geodesy/ref_ellipsoid.h>

#include <tests/support/earth_samples.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace zem_math {
namespace {

using test::geodeticPosition;

TEST(RefEllipsoid, LargestInverseFlatteningIsASphere) {
    // The flattening 1 / DBL_MAX is so small that 1 minus it rounds to exactly 1, leaving both
    // axes equal.
    EXPECT_TRUE(TRefEllipsoid(6371000.0, DBL_MAX, 0.0).IsSphere());
    EXPECT_FALSE(TRefEllipsoid(6378137.0, 298.257223563, 0.0).IsSphere());
}

// On a sphere the general formulas hold as well: the conversions are inverse.
TEST(RefEllipsoid, SphereRoundTrips) {
    const TRefEllipsoid sphere(6371000.0, DBL_MAX, 42.0);
    // The conversions below run on the copy, so it has to carry everything they depend on.
    const TRefEllipsoid copy = sphere;
    TVector3 xyz;
    copy.blhToXyz(xyz, geodeticPosition(0.7, -2.5, 150.0));
    // The distance from the centre is radius plus height, 6371000 + 150; the third constructor
    // argument, 42, does not enter.
    EXPECT_NEAR(xyz.Length(), 6371150.0, 1e-8);
    TGeodeticPosition back;
    EXPECT_EQ(&copy.latLonFromXyz(back, xyz), &back);
    EXPECT_NEAR(back.latitude, 0.7, 1e-15);
    EXPECT_NEAR(back.longitude, -2.5, 1e-15);
    EXPECT_NEAR(back.height, 150.0, 1e-8);
}

TEST(RefEllipsoid, PolarAxisAndCentre) {
    const TRefEllipsoid wgs84(6378137.0, 298.257223563, 0.0);
    const double b = 6378137.0 * (1.0 - 1.0 / 298.257223563);
    TGeodeticPosition p;
    // No direction is defined at the centre. The answer is latitude 0 and a height of one
    // semi-major axis below the surface.
    wgs84.latLonFromXyz(p, TVector3(0.0, 0.0, 0.0));
    EXPECT_EQ(p.latitude, 0.0);
    EXPECT_EQ(p.height, -6378137.0);
    // So close to the axis the latitude is exactly minus a quarter turn, and the height is
    // measured from the semi-minor axis: 6400000 - 6356752.314 = 43247.686.
    wgs84.latLonFromXyz(p, TVector3(3e-11, 0.0, -6400000.0));
    EXPECT_EQ(p.latitude, -kPi / 2.0);
    EXPECT_EQ(p.longitude, 0.0);
    EXPECT_NEAR(p.height, 6400000.0 - b, 1e-8);
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB

TEST(RefEllipsoid, AgreesWithAnExactConversion) {
    struct Figure {
        double a;
        double inverseFlattening;
    };
    const Figure figures[] = {{6378137.0, 298.257223563}, {6378388.0, 297.0}};
    test::Random random(8109);
    for (const Figure& figure : figures) {
        const TRefEllipsoid ellipsoid(figure.a, figure.inverseFlattening, 0.0);
        // GeographicLib expects the flattening itself, not its inverse.
        const GeographicLib::Geocentric exact(figure.a, 1.0 / figure.inverseFlattening);
        for (int i = 0; i < 3000; ++i) {
            const test::EarthSample s = test::drawTerrestrial(random, exact);
            TVector3 xyz;
            ellipsoid.blhToXyz(
                xyz, geodeticPosition(s.lat * kPi / 180.0, s.lon * kPi / 180.0, s.height));
            ASSERT_LT(std::hypot(xyz.X() - s.x, xyz.Y() - s.y, xyz.getZ() - s.z), 1e-8);

            TGeodeticPosition p;
            ellipsoid.latLonFromXyz(p, TVector3(s.x, s.y, s.z));
            // The range is open at -pi and closed at pi, so the date line has a single value.
            ASSERT_GT(p.longitude, -kPi);
            ASSERT_LE(p.longitude, kPi);
            double x2 = 0.0;
            double y2 = 0.0;
            double z2 = 0.0;
            exact.Forward(p.latitude * 180.0 / kPi, p.longitude * 180.0 / kPi, p.height, x2, y2,
                          z2);
            // Comparing points in metres avoids a false difference between longitudes on either
            // side of the date line.
            ASSERT_LT(std::hypot(x2 - s.x, y2 - s.y, z2 - s.z), 1e-8);
        }
    }
}

TEST(RefEllipsoid, EndsBesideThePolarAxis) {
    const TRefEllipsoid wgs84(6378137.0, 298.257223563, 0.0);
    const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
    test::Random random(8110);
    for (int i = 0; i < 3000; ++i) {
        const test::EarthSample s = test::drawBesidePolarAxis(random, exact);
        TGeodeticPosition p;
        wgs84.latLonFromXyz(p, TVector3(s.x, s.y, s.z));
        // The angles are compared directly here: 1e-14 rad is below a ten-thousandth of a
        // millimetre on the ground. Longitude is left out, because it is poorly determined next to
        // the axis.
        ASSERT_NEAR(p.latitude, s.lat * kPi / 180.0, 1e-14);
        ASSERT_NEAR(p.height, s.height, 1e-6);
    }
}

#endif

} // namespace
} // namespace zem_math
