#include <zemmath/survey/geodesy/ref_ellipsoid.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geocentric.hpp>
#endif

namespace zem_math {
namespace {

constexpr double kPi = 3.141592653589793;

TGeodeticPosition position(double latitude, double longitude, double height) {
    TGeodeticPosition p;
    p.latitude = latitude;
    p.longitude = longitude;
    p.height = height;
    return p;
}

TEST(RefEllipsoid, LargestInverseFlatteningIsASphere) {
    EXPECT_TRUE(TRefEllipsoid(6371000.0, DBL_MAX, 0.0).IsSphere());
    EXPECT_FALSE(TRefEllipsoid(6378137.0, 298.257223563, 0.0).IsSphere());
}

// On a sphere the general formulas hold as well: the conversions are inverse.
TEST(RefEllipsoid, SphereRoundTrips) {
    const TRefEllipsoid sphere(6371000.0, DBL_MAX, 42.0);
    const TRefEllipsoid copy = sphere;
    TVector3 xyz;
    copy.blhToXyz(xyz, position(0.7, -2.5, 150.0));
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
    wgs84.latLonFromXyz(p, TVector3(0.0, 0.0, 0.0));
    EXPECT_EQ(p.latitude, 0.0);
    EXPECT_EQ(p.height, -6378137.0);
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
        const GeographicLib::Geocentric exact(figure.a, 1.0 / figure.inverseFlattening);
        for (int i = 0; i < 3000; ++i) {
            const double lat = random.uniform(-89.9, 89.9);
            const double lon = random.uniform(-180.0, 180.0);
            const double height = random.uniform(-1000.0, 9000.0);
            double x = 0.0;
            double y = 0.0;
            double z = 0.0;
            exact.Forward(lat, lon, height, x, y, z);
            TVector3 xyz;
            ellipsoid.blhToXyz(xyz, position(lat * kPi / 180.0, lon * kPi / 180.0, height));
            ASSERT_LT(std::hypot(xyz.X() - x, xyz.Y() - y, xyz.getZ() - z), 1e-8);

            TGeodeticPosition p;
            ellipsoid.latLonFromXyz(p, TVector3(x, y, z));
            ASSERT_GT(p.longitude, -kPi);
            ASSERT_LE(p.longitude, kPi);
            double x2 = 0.0;
            double y2 = 0.0;
            double z2 = 0.0;
            exact.Forward(p.latitude * 180.0 / kPi, p.longitude * 180.0 / kPi, p.height, x2, y2,
                          z2);
            ASSERT_LT(std::hypot(x2 - x, y2 - y, z2 - z), 1e-8);
        }
    }
}

TEST(RefEllipsoid, EndsBesideThePolarAxis) {
    const TRefEllipsoid wgs84(6378137.0, 298.257223563, 0.0);
    const GeographicLib::Geocentric& exact = GeographicLib::Geocentric::WGS84();
    test::Random random(8110);
    for (int i = 0; i < 3000; ++i) {
        const double x = random.uniform(-10.0, 10.0);
        const double y = random.uniform(-10.0, 10.0);
        const double sign = random.sign();
        const double z = sign * random.uniform(6.3566e6, 6.3585e6);
        TGeodeticPosition p;
        wgs84.latLonFromXyz(p, TVector3(x, y, z));
        double lat = 0.0;
        double lon = 0.0;
        double height = 0.0;
        exact.Reverse(x, y, z, lat, lon, height);
        ASSERT_NEAR(p.latitude, lat * kPi / 180.0, 1e-14);
        ASSERT_NEAR(p.height, height, 1e-6);
    }
}

#endif

} // namespace
} // namespace zem_math
