/*
 * Checks the crossing of two bearing lines given by stations in degrees. Each case lays off a
 * crossing and a second station in metres from the first station, derives both bearings from those
 * offsets and expects the crossing back. Lines without a crossing must return false and leave the
 * outputs alone.
 */
#include <zemmath/cogo/geographic/cross_bearings_geo.h>
#include <zemmath/cogo/geographic/geo_offsets.h>
#include <zemmath/foundation/angles/bearing.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

// Two sights laid off in metres from a first station towards a known crossing meet there again,
// whichever way round the lines run.
TEST(CrossBearingsGeo, FindsAConstructedCrossing) {
    struct Case {
        double lat;
        double lon;
        double crossingEast;
        double crossingNorth;
        double secondEast;
        double secondNorth;
    };
    // In the third case the start lies about 222 m west of the zero meridian and the second
    // station 300 m further east, so the figure spans longitude 0.
    const Case cases[] = {
        {48.0, 11.0, 300.0, 400.0, 800.0, -100.0},
        {-33.9, 151.2, -250.0, 120.0, 90.0, 700.0},
        {0.0, -0.002, 150.0, -20.0, 300.0, 0.0},
        {64.1, 179.998, -40.0, -500.0, -600.0, -50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << ", " << c.lon);
        double crossingLat = 0.0;
        double crossingLon = 0.0;
        GetGeoOffsetFromMetres(c.lat, c.lon, c.crossingEast, c.crossingNorth, crossingLat,
                               crossingLon);
        double secondLat = 0.0;
        double secondLon = 0.0;
        GetGeoOffsetFromMetres(c.lat, c.lon, c.secondEast, c.secondNorth, secondLat, secondLon);
        const double bearing1 = GetSafeBearing(c.crossingEast, c.crossingNorth);
        // From the second station the offsets are differences: the first case gives -500 east and
        // 500 north, a bearing of 315.
        const double bearing2 =
            GetSafeBearing(c.crossingEast - c.secondEast, c.crossingNorth - c.secondNorth);
        // Turning both lines round also produces bearings outside 0 to 360, such as a negative one
        // in the last case.
        for (const double turn : {0.0, 180.0}) {
            double lat = 0.0;
            double lon = 0.0;
            ASSERT_TRUE(CrossBearingsGeo(c.lat, c.lon, bearing1 + turn, secondLat, secondLon,
                                         bearing2 - turn, lat, lon));
            // 1e-11 degrees is about a micrometre.
            EXPECT_NEAR(lat, crossingLat, 1e-11);
            EXPECT_NEAR(lon, crossingLon, 1e-11);
        }
    }
}

TEST(CrossBearingsGeo, ParallelOrOppositeLinesDoNotCross) {
    double lat = -1.0;
    double lon = -1.0;
    EXPECT_FALSE(CrossBearingsGeo(48.0, 11.0, 30.0, 48.01, 11.0, 30.0, lat, lon));
    EXPECT_FALSE(CrossBearingsGeo(48.0, 11.0, 30.0, 48.01, 11.0, 210.0, lat, lon));
    EXPECT_EQ(lat, -1.0);
    EXPECT_EQ(lon, -1.0);
}

} // namespace
} // namespace zem_math
