/*
 * Checks the end point of a geodesic found from a start, an azimuth and a length, through both the
 * plain function and the one working on points. Latitude and longitude are in degrees, and a point
 * holds latitude in x and longitude in y. The first tests fix the behaviour at the edges; the
 * later ones measure the miss in metres against GeographicLib when it is available.
 */
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/geodesy/geodesic_direct.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif

namespace zem_math {
namespace {

constexpr double kA = kWgs84SemiMajorAxis;
constexpr double kInvF = kWgs84InverseFlattening;

TEST(GeodesicDirect, ShortLineEndsAtTheStart) {
    double latitude = 0.0;
    double longitude = 0.0;
    // A length of 5e-10 m is treated as no line at all, so the start comes back exactly, with no
    // rounding from a calculation.
    computeGeodesicDirect(kA, kInvF, 48.1, 11.2, 30.0, 5e-10, latitude, longitude);
    EXPECT_EQ(latitude, 48.1);
    EXPECT_EQ(longitude, 11.2);
}

TEST(GeodesicDirect, AzimuthIsTakenModuloAFullTurn) {
    double lat1 = 0.0;
    double lon1 = 0.0;
    double lat2 = 0.0;
    double lon2 = 0.0;
    computeGeodesicDirect(kA, kInvF, 48.0, 11.0, -90.0, 2500.0, lat1, lon1);
    // 630 - 2 * 360 = -90, so both calls head west.
    computeGeodesicDirect(kA, kInvF, 48.0, 11.0, 630.0, 2500.0, lat2, lon2);
    EXPECT_LT(lon1, 11.0);
    EXPECT_DOUBLE_EQ(lat1, lat2);
    EXPECT_DOUBLE_EQ(lon1, lon2);
}

TEST(GeodesicDirect, EndLongitudeIsNotWrapped) {
    C2DPoint end;
    EXPECT_TRUE(GeodesicDirect(kA, kInvF, C2DPoint(0.0, 179.9), 90.0, 100000.0, end));
    EXPECT_GT(end.y, 180.0);
    // One degree of the equator is about 111,319.5 m, so 100,000 m adds 0.8983 and the end lies
    // near 180.798. Callers who need a range must wrap it themselves.
    EXPECT_NEAR(end.y, 179.9 + 0.8983, 1e-3);
}

TEST(GeodesicDirect, EndMayBeTheStart) {
    C2DPoint point(48.0, 11.0);
    C2DPoint copy;
    // The separate result has to come first, because the second call overwrites its own start
    // point. That call works only if the start is read before the end is written.
    ASSERT_TRUE(GeodesicDirect(kA, kInvF, point, 30.0, 1000.0, copy));
    ASSERT_TRUE(GeodesicDirect(kA, kInvF, point, 30.0, 1000.0, point));
    EXPECT_EQ(point.x, copy.x);
    EXPECT_EQ(point.y, copy.y);
}

TEST(GeodesicDirect, NaNPassesThrough) {
    C2DPoint end;
    // Success does not mean that the result is a number: a NaN latitude returns true and comes out
    // as NaN.
    EXPECT_TRUE(GeodesicDirect(kA, kInvF, C2DPoint(std::nan(""), 11.0), 30.0, 1000.0, end));
    EXPECT_TRUE(std::isnan(end.x));
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB

/// How far our end point lies from the exact one, in metres.
double endPointError(double lat1, double lon1, double azimuth, double distance) {
    const GeographicLib::Geodesic& exact = GeographicLib::Geodesic::WGS84();
    double lat2 = 0.0;
    double lon2 = 0.0;
    computeGeodesicDirect(kA, kInvF, lat1, lon1, azimuth, distance, lat2, lon2);
    double exactLat = 0.0;
    double exactLon = 0.0;
    exact.Direct(lat1, lon1, azimuth, distance, exactLat, exactLon);
    double miss = 0.0;
    // The miss is the geodesic distance between the two end points, so it stays meaningful beside
    // a pole, where a tiny shift can change the longitude a lot.
    exact.Inverse(lat2, lon2, exactLat, exactLon, miss);
    return miss;
}

// Cases where a loop of inverse corrections diverges or misses: negative distances, long lines,
// high latitudes and a start beside the pole.
TEST(GeodesicDirect, HardCasesAgreeWithAnExactSolution) {
    struct Case {
        double lat;
        double lon;
        double azimuth;
        double distance;
        double tolerance;
    };
    const Case cases[] = {
        {48.0, 11.0, 30.0, -100.0, 1e-8},    {48.0, 11.0, 90.0, 5.0e6, 1e-4},
        {60.0, 10.0, 45.0, 3.0e6, 1e-4},     {80.0, 0.0, 10.0, 5.0e5, 1e-5},
        {80.0, 0.0, 10.0, 1.0e6, 1e-4},      {89.99, 0.0, 45.0, 1000.0, 1e-7},
        {-89.99, 0.0, 200.0, 1000.0, 1e-7},  {90.0, 0.0, 180.0, 10000.0, 1e-7},
        {0.0, 0.0, 90.0, 1.5e7, 1e-4},       {0.0, 0.0, 0.0, 1.5e7, 1e-4},
        {-33.0, 151.0, 123.0, -1.2e7, 1e-4}, {0.0, 0.0, 45.0, 100.0, 1e-8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.lat << ", " << c.lon << " az " << c.azimuth << " s " << c.distance);
        EXPECT_LT(endPointError(c.lat, c.lon, c.azimuth, c.distance), c.tolerance);
    }
}

TEST(GeodesicDirect, RandomLinesAgreeWithAnExactSolution) {
    struct Band {
        double distance;
        double tolerance;
    };
    const Band bands[] = {{100.0, 1e-8}, {1e4, 1e-7}, {1e5, 1e-6}, {1.5e7, 1e-4}};
    // A fixed seed repeats the same lines in each run.
    test::Random random(20261229);
    for (const Band& band : bands) {
        double worst = 0.0;
        for (int i = 0; i < 2000; ++i) {
            const double lat = random.uniform(-90.0, 90.0);
            const double lon = random.uniform(-180.0, 180.0);
            const double azimuth = random.uniform(-360.0, 360.0);
            // The sign is drawn in a statement of its own. Two draws within one expression could
            // be evaluated in either order and change the sequence.
            const double sense = random.sign();
            // Lengths run from a thousandth of the band up to its full length, forwards or
            // backwards, and so stay clear of 0.
            const double distance = sense * random.uniform(1e-3, 1.0) * band.distance;
            worst = std::max(worst, endPointError(lat, lon, azimuth, distance));
        }
        EXPECT_LT(worst, band.tolerance) << "lines up to " << band.distance << " m";
    }
}

#endif

} // namespace
} // namespace zem_math
