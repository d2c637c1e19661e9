/*
 * Checks the conversions between degrees and metres on a local sphere, in both directions, and the
 * bearing derived from them. The functions differ in argument order: some take or return north
 * first, others east first, so the tests pin the order down. Most round trips use random points,
 * while fixed cases cover the zero meridian, the date line and the poles.
 */
#include <zemmath/cogo/geographic/geo_offsets.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 / 180.0;

TEST(GetOffsetInDegrees, UndoesTheMetresOfAGivenSphere) {
    test::Random random(611);
    for (int i = 0; i < 1000; ++i) {
        const double lat1 = random.uniform(-80.0, 80.0);
        const double lon1 = random.uniform(0.0, 359.0);
        const double lat2 = lat1 + random.uniform(-0.5, 0.5);
        // The longitude stays below 359.0 + 0.9 = 359.9, so the comparison below needs no
        // allowance for a wrap at 360.
        const double lon2 = lon1 + random.uniform(0.0, 0.9);
        const double height = random.uniform(-100.0, 3000.0);
        double north = 0.0;
        double east = 0.0;
        GetMetresFromGeoDelta(north, east, lat1, lon1, lat2, lon2, height, 6.38e6);
        double lat = 0.0;
        double lon = 0.0;
        // Height and radius must equal those of the call above, as both set the scale between
        // metres and degrees.
        GetOffsetInDegrees(lat, lon, lat1, lon1, north, east, height, 6.38e6);
        ASSERT_NEAR(lat, lat2, 1e-12);
        ASSERT_NEAR(lon, lon2, 1e-11);
    }
}

TEST(GetOffsetInDegrees, NoRadiusMeansTheGaussianRadiusOfTheStart) {
    double lat = 0.0;
    double lon = 0.0;
    GetOffsetInDegrees(lat, lon, 0.0, 10.0, 1000.0, 0.0, 0.0, 0.0);
    // At the equator the Gaussian radius a * sqrt(1 - e2) equals the polar semi-axis, which is the
    // divisor here.
    EXPECT_NEAR(lat, 1000.0 / 6356752.314245179 / kRadiansPerDegree, 1e-15);
    EXPECT_EQ(lon, 10.0);
}

TEST(GeoOffsets, GiveEastFirst) {
    double east = 0.0;
    double north = 0.0;
    GeoOffsets(48.0, 11.0, 48.01, 11.02, east, north);
    double north2 = 0.0;
    double east2 = 0.0;
    GetMetresFromGeoDelta(north2, east2, 48.0, 11.0, 48.01, 11.02, 0.0, 0.0);
    EXPECT_EQ(east, east2);
    EXPECT_EQ(north, north2);
    // 0.02 degrees of longitude at latitude 48 is about 1490 m and 0.01 degrees of latitude about
    // 1110 m, so swapped outputs would fail both checks.
    EXPECT_GT(east, 1400.0);
    EXPECT_LT(north, 1200.0);
}

// A short line across the zero meridian or the date line has a short offset and its plain
// bearing.
TEST(GeoBearing, AcrossTheZeroMeridianAndTheDateLine) {
    EXPECT_NEAR(GeoBearing(51.5, -0.001, 51.5, 0.001), 90.0, 1e-9);
    EXPECT_NEAR(GeoBearing(51.5, 0.001, 51.5, -0.001), 270.0, 1e-9);
    const double meanLatitude = -20.0005 * kRadiansPerDegree;
    // The line runs 0.002 degrees east and 0.001 degrees south. The east part shrinks with the
    // cosine of the mean latitude, so the bearing is 180 - atan(2 * 0.94), about 118 degrees.
    EXPECT_NEAR(GeoBearing(-20.0, 179.999, -20.001, -179.999),
                180.0 - std::atan(2.0 * std::cos(meanLatitude)) / kRadiansPerDegree, 1e-9);
    EXPECT_NEAR(GeoBearing(10.0, 5.0, 10.001, 5.0), 0.0, 1e-12);
    // Coincident points have no direction; the function gives 0.
    EXPECT_EQ(GeoBearing(10.0, 5.0, 10.0, 5.0), 0.0);
    double east = 0.0;
    double north = 0.0;
    GeoOffsets(51.5, -0.001, 51.5, 0.001, east, north);
    EXPECT_NEAR(east, 138.7, 0.1);
}

// Offsets laid off from a point come back through `GeoOffsets`, also across longitude 0 and 180.
TEST(GetGeoOffsetFromMetres, RoundTripsThroughGeoOffsets) {
    struct Band {
        double metres;
        double tolerance;
    };
    // The tolerance rises much faster than the length, from 1e-7 at 1 km to 1e-4 at 10 km, because
    // the way out and the way back agree only approximately.
    const Band bands[] = {{100.0, 5e-9}, {1000.0, 1e-7}, {10000.0, 1e-4}};
    const double startLongitudes[] = {-0.0001, 0.0, 179.9999, -179.9999, 11.0, 250.0};
    test::Random random(612);
    for (const Band& band : bands) {
        for (const double lon : startLongitudes) {
            for (int i = 0; i < 300; ++i) {
                const double lat = random.uniform(-80.0, 80.0);
                const double bearing = random.uniform(0.0, 360.0) * kRadiansPerDegree;
                const double length = random.uniform(0.1, 1.0) * band.metres;
                // Bearings count clockwise from north, so the sine gives east and the cosine
                // north.
                const double east = length * std::sin(bearing);
                const double north = length * std::cos(bearing);
                double lat2 = 0.0;
                double lon2 = 0.0;
                GetGeoOffsetFromMetres(lat, lon, east, north, lat2, lon2);
                double backEast = 0.0;
                double backNorth = 0.0;
                GeoOffsets(lat, lon, lat2, lon2, backEast, backNorth);
                // Stops at the first failure, as one bad offset would otherwise repeat through
                // thousands of trials.
                ASSERT_LT(std::hypot(backEast - east, backNorth - north), band.tolerance)
                    << lat << ", " << lon << " offsets " << east << ", " << north;
            }
        }
    }
}

TEST(GetGeoOffsetFromMetres, KeepsTheLongitudeAtAPole) {
    double lat = 0.0;
    double lon = 0.0;
    // An east offset of 100 m has no meaning at the pole, so both coordinates must stay exactly as
    // given.
    GetGeoOffsetFromMetres(90.0, 25.0, 100.0, 0.0, lat, lon);
    EXPECT_EQ(lat, 90.0);
    EXPECT_EQ(lon, 25.0);
}

TEST(ConvertMetresToDegrees, WalksTheMeanSphereAlongTheSumOfTheAngles) {
    double lat = 0.0;
    double lon = 0.0;
    // The two angles add up to 60 + 30 = 90, a step due east; below, 100 - 100 = 0 goes due north.
    ConvertMetresToDegrees(0.0, 20.0, 1000.0, 60.0, 30.0, lat, lon);
    EXPECT_NEAR(lat, 0.0, 1e-15);
    EXPECT_NEAR(lon, 20.0 + 1000.0 / 6371000.0 / kRadiansPerDegree, 1e-12);
    ConvertMetresToDegrees(45.0, 20.0, 1000.0, 100.0, -100.0, lat, lon);
    EXPECT_NEAR(lat, 45.0 + 1000.0 / 6371000.0 / kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(lon, 20.0, 1e-12);
    ConvertMetresToDegrees(90.0, 20.0, 0.0, 90.0, 0.0, lat, lon);
    EXPECT_EQ(lon, 20.0);
    // At the pole the parallel has no length, so an east step keeps the longitude; a hair beside
    // it the parallel is about a metre round and the same step turns the longitude far.
    ConvertMetresToDegrees(90.0, 20.0, 1.0, 90.0, 0.0, lat, lon);
    EXPECT_EQ(lon, 20.0);
    const double nearPole = 89.99999;
    ConvertMetresToDegrees(nearPole, 20.0, 1.0, 90.0, 0.0, lat, lon);
    const double parallelRadius = std::cos(nearPole * kRadiansPerDegree) * 6371000.0;
    // The parallel's radius is about 1.11 m, so a step of 1 m turns the longitude by about 0.9
    // radians or 51.5 degrees, to 71.5.
    EXPECT_NEAR(lon, 20.0 + 1.0 / parallelRadius / kRadiansPerDegree, 1e-9);
    EXPECT_GT(lon, 70.0);
}

} // namespace
} // namespace zem_math
