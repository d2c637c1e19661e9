/*
 * Checks the mean Earth radius by latitude and the conversion of a latitude and longitude
 * difference into metres north and east, which falls back on that radius when none is given.
 */
#include <zemmath/foundation/geodesy/gaussian_mean_radius.h>
#include <zemmath/foundation/geodesy/geo_delta.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 / 180.0;

TEST(GaussianMeanRadiusWgs84, EquatorAndPole) {
    // b at the equator, a^2 / b at the poles.
    EXPECT_NEAR(GaussianMeanRadiusWgs84(0.0), 6356752.314245, 1e-6);
    EXPECT_NEAR(GaussianMeanRadiusWgs84(90.0), 6378137.0 * 6378137.0 / 6356752.314245, 1e-6);
    EXPECT_NEAR(GaussianMeanRadiusWgs84(-90.0), GaussianMeanRadiusWgs84(90.0), 1e-6);
}

TEST(GetMetresFromGeoDelta, OneDegreeEastOnTheEquator) {
    double north = -1.0;
    double east = -1.0;
    // The last argument, a radius of 0, asks for the mean radius at the latitude of the points; on
    // the equator that is 6,356,752.314 m.
    GetMetresFromGeoDelta(north, east, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    EXPECT_EQ(north, 0.0);
    EXPECT_NEAR(east, 6356752.314245179 * kRadiansPerDegree, 1e-8);
}

TEST(GetMetresFromGeoDelta, GivenRadiusAndHeight) {
    double north = 0.0;
    double east = 0.0;
    // The height is added to the radius, 6,400,000 + 100, and the east part shrinks by the cosine
    // of the mean latitude, (47 + 48) / 2 = 47.5.
    GetMetresFromGeoDelta(north, east, 47.0, 8.0, 48.0, 9.0, 100.0, 6.4e6);
    EXPECT_NEAR(north, 6400100.0 * kRadiansPerDegree, 1e-8);
    EXPECT_NEAR(east, 6400100.0 * kRadiansPerDegree * std::cos(47.5 * kRadiansPerDegree), 1e-8);
}

// Longitudes may come in [-180, 180) or [0, 360), and a pair may straddle the zero meridian or
// the date line: the difference is always taken the short way round.
TEST(GetMetresFromGeoDelta, LongitudeDifferenceIsTheShortOne) {
    struct Case {
        double lon1;
        double lon2;
        double degrees;
    };
    // From 359.999 to 0.001 the plain difference is -359.998, and a full turn added gives 0.002.
    // Exactly half a turn keeps its positive sign.
    const Case cases[] = {
        {-0.001, 0.001, 0.002}, {0.001, -0.001, -0.002}, {359.999, 0.001, 0.002},
        {179.9, -179.9, 0.2},   {-179.9, 179.9, -0.2},   {10.0, 370.0, 0.0},
        {-90.0, 270.0, 0.0},    {0.0, 180.0, 180.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lon1 << " to " << c.lon2);
        double north = 0.0;
        double east = 0.0;
        GetMetresFromGeoDelta(north, east, 51.5, c.lon1, 51.5, c.lon2, 0.0, 6.4e6);
        EXPECT_NEAR(
            east, c.degrees * 6.4e6 * kRadiansPerDegree * std::cos(51.5 * kRadiansPerDegree), 1e-6);
    }
}

} // namespace
} // namespace zem_math
