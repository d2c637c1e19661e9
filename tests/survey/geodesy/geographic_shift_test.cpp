/*
 * Checks steps given in metres on geographic coordinates in degrees, on a sphere with the
 * equatorial radius. `sphereDegreesPerMetre` widens an east step with latitude, `shiftGeographic`
 * applies north and then east, and the rotated form turns an offset before shifting and can return
 * variances. Expected values come from one constant, the degrees per metre along a great circle.
 */
#include <zemmath/survey/geodesy/geographic_shift.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kDegreesPerMetre = 180.0 / (3.141592653589793 * 6378137.0);

TEST(SphereDegreesPerMetre, WidensTowardsThePoles) {
    EXPECT_NEAR(sphereDegreesPerMetre(0.0, 100.0), 100.0 * kDegreesPerMetre, 1e-18);
    // cos 60 degrees is 0.5, so 100 m east spans as many degrees as 200 m at the equator.
    EXPECT_NEAR(sphereDegreesPerMetre(60.0, 100.0), 200.0 * kDegreesPerMetre, 1e-15);
    // At the poles the division by the cosine has no meaning, and the result is exactly zero
    // instead of a huge angle.
    EXPECT_EQ(sphereDegreesPerMetre(90.0, 100.0), 0.0);
    EXPECT_EQ(sphereDegreesPerMetre(-90.0, 100.0), 0.0);
}

TEST(ShiftGeographic, StepsNorthThenEast) {
    double lat = 0.0;
    double lon = 10.0;
    shiftGeographic(1.0, 0.0, lat, lon);
    EXPECT_EQ(lat, 8.983152841195214e-6);
    EXPECT_EQ(lon, 10.0);

    lat = 59.999;
    lon = 179.9999;
    // The north step reaches latitude 60 first, where 200 m east counts as 400 m. Widening at the
    // starting latitude would miss by about 1e-7 degrees, well beyond the tolerance. The sum
    // passes 180 and wraps to about -179.9965.
    shiftGeographic(0.001 / kDegreesPerMetre, 200.0, lat, lon);
    EXPECT_NEAR(lat, 60.0, 1e-12);
    EXPECT_NEAR(lon, 179.9999 + 400.0 * kDegreesPerMetre - 360.0, 1e-9);

    lat = 90.0;
    lon = 25.0;
    shiftGeographic(0.0, 500.0, lat, lon);
    EXPECT_EQ(lon, 25.0);
}

// A step over a pole comes down on the far side of it, not at the other pole.
TEST(ShiftGeographic, StepAcrossAPoleReflects) {
    struct Case {
        double lat;
        double lon;
        double northDegrees;
        double expectedLat;
        double expectedLon;
    };
    // Past the pole the latitude folds back and the longitude turns by 180: 89 + 3 = 92 becomes
    // 88, and 170 + 180 = 350 becomes -10. A full circle of 360 crosses both poles and ends where
    // it began.
    const Case cases[] = {
        {89.9995, 10.0, 0.0015, 89.999, -170.0},
        {-89.9995, -100.0, -0.0015, -89.999, 80.0},
        {89.0, 170.0, 3.0, 88.0, -10.0},
        {10.0, 0.0, 360.0, 10.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << " + " << c.northDegrees);
        double lat = c.lat;
        double lon = c.lon;
        // The east step is zero, so any change of longitude comes from crossing the pole.
        shiftGeographic(c.northDegrees / kDegreesPerMetre, 0.0, lat, lon);
        EXPECT_NEAR(lat, c.expectedLat, 1e-9);
        EXPECT_NEAR(lon, c.expectedLon, 1e-9);
    }
}

TEST(ShiftGeographicRotated, UnturnedFrameIsNorthEastUp) {
    double lat = 45.0;
    double lon = 7.0;
    double height = 400.0;
    // A variance cannot be negative, so a -1 that survives would show an output that was not
    // written.
    double northVariance = -1.0;
    double eastVariance = -1.0;
    double upVariance = -1.0;
    shiftGeographicRotated(100.0, -50.0, 2.0, 0.0, 0.0, 0.0, 1e-4, 2e-4, 3e-4, lat, lon, height,
                           &northVariance, &eastVariance, &upVariance);
    double expectedLat = 45.0;
    double expectedLon = 7.0;
    shiftGeographic(100.0, -50.0, expectedLat, expectedLon);
    EXPECT_EQ(lat, expectedLat);
    EXPECT_EQ(lon, expectedLon);
    EXPECT_EQ(height, 402.0);
    // Plain propagation at this frame: a turn g3 about the vertical moves north by d2 and east by
    // d1; g1 swings north and up into each other, g2 east and up.
    EXPECT_NEAR(northVariance, 50.0 * 50.0 * 9e-8 + 2.0 * 2.0 * 1e-8, 1e-15);
    EXPECT_NEAR(eastVariance, 100.0 * 100.0 * 9e-8 + 2.0 * 2.0 * 4e-8, 1e-15);
    EXPECT_NEAR(upVariance, 100.0 * 100.0 * 1e-8 + 50.0 * 50.0 * 4e-8, 1e-15);
}

TEST(ShiftGeographicRotated, QuarterTurnAboutTheVertical) {
    double lat = 0.0;
    double lon = 0.0;
    double height = 0.0;
    double eastVariance = -1.0;
    // Null is accepted for variances that are not wanted. The positive quarter turn sends the 100
    // m that pointed north to the west, hence the negative longitude.
    shiftGeographicRotated(100.0, 0.0, 0.0, 0.0, 0.0, 3.141592653589793 / 2.0, 0.0, 0.0, 0.0, lat,
                           lon, height, nullptr, &eastVariance, nullptr);
    EXPECT_NEAR(lat, 0.0, 1e-15);
    EXPECT_NEAR(lon, -100.0 * kDegreesPerMetre, 1e-15);
    EXPECT_EQ(eastVariance, 0.0);
}

} // namespace
} // namespace zem_math
